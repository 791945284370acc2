// Console text: file names and file contents echoed on the console, with the
// bytes a terminal would act on (control characters, escape sequences, broken
// UTF-8) written as \xNN, so that a data file cannot move the cursor, retitle
// the terminal or hide lines.
#pragma once

#include <string>
#include <string_view>

namespace assets {

std::string printableText(std::string_view text);

}  // namespace assets

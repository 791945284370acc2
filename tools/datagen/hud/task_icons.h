// Small pictograms of the nine tasks, drawn in the mission menu rows and on the
// help screen. Depends on the image toolkit.
#pragma once

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"

// The nine tasks in menu order, 1 … 9.
enum class Task { Lamp = 1, PhoneNumbers, Radio, Book, Help, Glass, Television, Cup, Record };

// Draws the task's pictogram inside the square of side `size` centred on `centre`.
void drawTaskIcon(Image& image, Task task, Point centre, float size);

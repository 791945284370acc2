// Small pictograms of the nine tasks, drawn in the mission menu rows and on the
// help screen. Depends on the image toolkit and the game's task order.
#pragma once

#include "contract/task_order.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"

// `Task`, the nine tasks in menu order 1 … 9, is the game's own task order.

// Draws the task's pictogram inside the square of side `size` centred on `centre`.
void drawTaskIcon(Image& image, Task task, Point centre, float size);

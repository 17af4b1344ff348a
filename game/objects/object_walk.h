// The per-frame walk over the object list: gravity and vertical motion, then each object drawn from
// the SpriteSheet in list order (newer objects under older ones).
#pragma once

void UpdateAndDrawObjects();

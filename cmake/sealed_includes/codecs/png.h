// Stands in for <png.h> above our libraries: the codec libraries are theirs, reached through the image kit.
#error "<png.h> belongs to our libraries (libraries/): decode pictures through the image kit (<ximage.h>)"

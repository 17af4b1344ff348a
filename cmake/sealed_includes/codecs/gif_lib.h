// Stands in for <gif_lib.h> above our libraries: the codec libraries are theirs, reached through the image kit.
#error "<gif_lib.h> belongs to our libraries (libraries/): decode pictures through the image kit (<ximage.h>)"

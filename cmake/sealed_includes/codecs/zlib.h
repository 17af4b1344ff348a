// Stands in for <zlib.h> above our libraries: the codec libraries are theirs, reached through the image kit.
#error "<zlib.h> belongs to our libraries (libraries/): decode pictures through the image kit (<ximage.h>)"

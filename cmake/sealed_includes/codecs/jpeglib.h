// Stands in for <jpeglib.h> above our libraries: the codec libraries are theirs, reached through the image kit.
#error "<jpeglib.h> belongs to our libraries (libraries/): decode pictures through the image kit (<ximage.h>)"

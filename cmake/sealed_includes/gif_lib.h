// Stands in for <gif_lib.h> above the layer: that library is the layer's own, reached through its Windows headers.
#error "<gif_lib.h> belongs to the platform layer: include the layer's Windows headers instead"

// Stands in for <SDL.h> above the layer: that library is the layer's own, reached through its Windows headers.
#error "<SDL.h> belongs to the platform layer: include the layer's Windows headers instead"

// Stands in for <curl/curl.h> above the layer: that library is the layer's own, reached through its Windows headers.
#error "<curl/curl.h> belongs to the platform layer: include the layer's Windows headers instead"

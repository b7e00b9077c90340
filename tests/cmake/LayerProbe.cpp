// Compiled inside a layer's include root: the one header the probe names must be found there,
// or must not be, for the probe to show the layer's bounds.
#include VORNA_PROBE_HEADER

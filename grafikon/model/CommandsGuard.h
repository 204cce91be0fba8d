#pragma once

// The commands change the diagram document; the drawing only reads it. Every header of the model
// includes this guard but the few the drawing reads (the document, its view, the fonts and what a path
// and its labels are placed by), and grafikon_drawing defines GRAFIKON_DRAWING_SOURCE for its own sources
// only, not for what links it: the windows, tests, benchmarks and fuzz targets call the commands. So any
// spelling of an include of a command's header (the document's own commands included) stops a source of
// the drawing here.
#ifdef GRAFIKON_DRAWING_SOURCE
#error                                                                                                       \
    "The document's commands are out of the drawing's reach: the commands change the document, the drawing reads it."
#endif

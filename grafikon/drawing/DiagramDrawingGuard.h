#pragma once

// The drawing is the view of the diagram document: it reads the document and draws it. Only what owns a
// drawing and shows it sees the drawing's headers (the drawing itself, the windows, and the tests,
// benchmarks and fuzz targets that draw); grafikon_drawing defines GRAFIKON_DIAGRAM_DRAWING for
// whatever links it. The document and its commands change the document only: their library does not
// link the drawing, so any spelling of an include of a drawing header stops its build here.
#ifndef GRAFIKON_DIAGRAM_DRAWING
#error                                                                                                       \
    "The diagram's drawing is out of the document's reach: the commands change the document, the drawing draws it."
#endif

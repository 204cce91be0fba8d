// The source of the targets that hold the precompiled headers (PrecompiledHeaders.cmake); it compiles to
// nothing of its own.

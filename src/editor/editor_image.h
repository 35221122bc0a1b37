#pragma once
// The image an editor run shows.

#include "shared/map_picture.h"

#include <string>

// Loads the image as the editor's map picture. Prints "unable to load the image <path>" and returns false when
// it cannot be shown (missing, not a PNG, empty, too large for a texture).
bool loadEditorImage(const std::string& imagePath, MapPicture& picture);

// The same test before a new image is handed over, made without a texture (so without a display): false,
// with the same message, when the file cannot be read as a picture of at least one pixel.
bool imageCanBeLoaded(const std::string& imagePath);

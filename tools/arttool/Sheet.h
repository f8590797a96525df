#pragma once
// Draws the frames at one scale, packs them into one texture and writes the
// property-list sheet beside it; also the repeat-wrapped picture files and
// a contact sheet for people to look at.

#include <string>
#include <vector>

#include "Frames.h"

namespace art {

// Draws a picture of width x height points onto a surface at a scale
// (pixels per point).
void paintPicture(cairo_surface_t* surface, double width, double height, double scale,
                  const std::function<void(Painter&)>& draw);
// Draws one picture at a scale (pixels per point); the caller destroys it.
cairo_surface_t* renderPicture(double width, double height, double scale,
                               const std::function<void(Painter&)>& draw);
// False with a line on stderr when the file or folder cannot be written.
bool savePng(cairo_surface_t* surface, const std::string& path);
bool makeDir(const std::string& dir);

// Writes <dir>/texture1.png, its packed pixels <dir>/texture1.rgba.lz4 and
// <dir>/texture1.plist. False on a write error.
bool writeSheet(const std::vector<FrameSpec>& frames, int scale, const std::string& dir);
bool writeFiles(const std::vector<FileSpec>& files, int scale, const std::string& dir);
// Every frame with its name under it, at scale 2.
bool writeContactSheet(const std::vector<FrameSpec>& frames, const std::string& pngPath);

}  // namespace art

#pragma once

// The pictures compiled into the program (drawn at build time by tools/draw-pictures):
//   :/bitmaps/ORVENG, ORVTAMIL, ORVENGSOUND, ORVTAMSOUND   the logos, 110 x 45
//   :/bitmaps/ORVENGOK, ORVENGYES                          the message box backgrounds, 315 x 124
//   :/bitmaps/frmDict                                      the main window's background, 564 x 355
//   :/bitmaps/frmKeyBoard                                  the keyboard layout, 511 x 111
//   :/icons/orvo-dictionary.png                            the program icon, 256 x 256
//   :/icons/orvo-dictionary-<N>.png                        the icon at N = 16, 24, 32, 48, 64, 128, 256
// The bitmaps are Windows BMP files; their names carry no extension.
namespace orvo::resources {

// Registers the compiled-in pictures. They live in a static library, so a program that uses them must
// call this once before the first look-up (calling it again does no harm).
void init();

} // namespace orvo::resources

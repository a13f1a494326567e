/*
 * Configures the left-handed detectors: alpha and 3-10 both use a 7.0 CA distance threshold and
 * need an overlap count of 2 over two residues.
 */
#include "schemes/varn/classifier/helix/cut/classes/leftHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded::Classes {

using Protein::NORMAL;

Alpha::Alpha() : WithoutHull(6, 7.0, {{NORMAL, 5, 9}}, 2, 2) {}

ThreeTen::ThreeTen() : WithoutHull(11, 7.0, {{NORMAL, 4, 3}}, 2, 2) {}

Extension::Extension() : WithoutTurns(0, 7.0, minCorePieceLength) {}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded::Classes

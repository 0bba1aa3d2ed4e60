#pragma once
// Reading the programs' own model files (.geo, .raw) into the converter's mesh, accepting
// exactly what the programs' loaders accept.

#include <string>

#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::convert {

/// The .geo model `file` (a native path, or a "c:" name of the programs' drive) as the
/// walk-through draws it: every vertex of the table as (x, y, -z), in table order, and every
/// face line as a face in the order corner_order.h gives (a cyclic turn of the order the loader
/// emits). A negative index names vertex 0, as in the loader. First runs the walk-through's
/// own parser over the file, so a file it rejects is rejected here with the same
/// platform::Exception (message, file as given, line); see geo_parser.h. A file without a face
/// line throws "no faces" (line 0).
Mesh ReadGeoMesh(const std::string& file);

/// The .raw model `file` as the inventory draws it: each triangle in the order corner_order.h
/// gives (a cyclic turn of the order the loader emits), positions as written, equal positions
/// shared. A
/// triangle whose three corners are one point (what blank lines at the end of a file make) is
/// left out: it covers nothing. Throws platform::Exception (file as given) where the loader
/// would quietly go on: a file that cannot be opened or read, a number that is none or too
/// large ("Invalid numeric input", "Floating point overflow" with its line), and a file that
/// holds no triangle ("no faces", line 0).
Mesh ReadRawMesh(const std::string& file);

}  // namespace vivovoz::convert

#ifndef RUVODADI_H
#define RUVODADI_H
/*
 * libRUVODadi: loads ".bmp" pictures for texturing and draws solid shapes with OpenGL.
 * A C interface; every function uses the C calling convention and keeps no state that a caller
 * must release. Call it on the thread whose OpenGL context is current.
 *
 * Pictures
 * --------
 * LoadBMP returns the picture as RGB texels whose FIRST ROW IS THE BOTTOM ROW of the picture as
 * a viewer sees it (the order in which bottom-up BMP files store their rows; top-down files are
 * turned round), each row running from left to right. OpenGL takes the first row as texture
 * row t = 0, and the model loaders give the lower edge of a face the smaller t: a ".geo" quad
 * whose file corners A, B, C, D run counter-clockwise from the bottom left gets t = -1 at A and
 * B and t = 0 at C and D, and the single triangle gets t = -1 at its two lower corners and
 * t = 0 at its apex. With repeating wrap, t running from -1 up to 0 covers the rows from first
 * to last, so a brick wall or an upward arrow shows upright; s grows from the left edge to the
 * right edge, so writing reads the right way round.
 *
 * The library keeps one decoded picture per file name for the life of the process: LoadBMP with
 * a name it has decoded before returns the same record without reading the file again, so
 * loading pictures over and over (a viewer paging through items) does not grow memory. A name
 * whose file could not be loaded is tried again on the next call (the same record is filled in
 * when that succeeds).
 *
 * Shapes
 * ------
 * Each shape is drawn into the current OpenGL context with glBegin/glEnd, under the current
 * matrices, material, lighting and texture state, centred on the origin of the current
 * model-view coordinates. It is a closed solid: outer faces wound counter-clockwise as seen
 * from outside, normals pointing outwards (per vertex on curved surfaces, per face on flat
 * ones). A shape changes no matrix, matrix mode, material, enable flag or texture setting; the
 * current normal, colour and texture coordinate are restored as well (glPushAttrib of
 * GL_CURRENT_BIT). The calls may be compiled into display lists. A size that is zero, negative
 * or not a number draws nothing.
 */

#include <stdint.h>

#if defined(RUVODADI_BUILDING_LIBRARY)
#define RUVODADI_API __attribute__((visibility("default")))
#else
#define RUVODADI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A decoded picture. Owned by the library; valid until the process ends. */
struct TLoadedBMP {
  int32_t Width;   /* texels per row; 0 when loading failed */
  int32_t Height;  /* rows; 0 when loading failed */
  uint8_t* Pixels; /* Width x Height texels of red, green, blue bytes, rows without gaps, bottom
                      row first; NULL when the file could not be loaded */
};
typedef struct TLoadedBMP TLoadedBMP;

/* Loads the picture file `file_name`, a program's name for it ("c:\objects\textures\grass.bmp"
 * or a bare name relative to the working directory), mapped to a path here as the platform layer
 * maps every program file name. Reads the usual BMP variants: core and info headers (versions 1
 * to 5); 1, 4 and 8 bits per pixel with a colour table; 16, 24 and 32 bits per pixel, also with
 * colour masks; RLE4 and RLE8; bottom-up and top-down. Always returns a record, never NULL: a
 * missing, unreadable, truncated or unsupported file, a picture wider or taller than 32768
 * texels or larger than 2^26 texels, and a NULL name give Pixels == NULL. Never crashes on bad
 * input. Names are compared exactly (case-sensitively) for the cache. */
RUVODADI_API const TLoadedBMP* LoadBMP(const char* file_name);

/* Reads the picture file `file_name` again, for a program that follows edits of its pictures
 * while it runs. When the file loads, the record LoadBMP returns for that name (the same
 * address) takes the new picture, and 1 is returned: the Pixels of that record read before the
 * call are freed, so a caller must fetch Pixels from the record anew after a reload. When it
 * does not load, the record keeps the picture it had and 0 is returned. */
RUVODADI_API int ReloadBMP(const char* file_name);

/* A cube with edges of length `size`, its faces parallel to the coordinate planes. Each face
 * carries the whole texture once, upright on the four side faces (t grows along +Y). */
RUVODADI_API void DrawCube(double size);

/* A box `width` along X, `height` along Y and `depth` along Z (full extents), textured like the
 * cube. */
RUVODADI_API void Box(double width, double height, double depth);

/* A sphere of radius `radius`, axis along Y. Texture: s goes once round (from +Z towards +X),
 * t from 0 at the lower pole to 1 at the upper one. */
RUVODADI_API void DrawSphere(double radius);

/* A capped cylinder standing along Y: radius `radius`, length `length`, reaching from
 * y = -length/2 to y = +length/2 (the origin is its centre). Texture: s once round the side,
 * t from 0 at the bottom to 1 at the top; each cap shows the texture square's inscribed disc. */
RUVODADI_API void DrawCylinder(double radius, double length);

/* A torus (ring) lying in the XY plane round the Z axis, like a chain link hanging from a hook:
 * `inner_radius` is the radius of the tube, `outer_radius` the distance from the centre to the
 * middle of the tube, so the ring reaches out to inner_radius + outer_radius and its hole has
 * the radius outer_radius - inner_radius. Texture: s once round the ring, t once round the tube. */
RUVODADI_API void DrawTorus(double inner_radius, double outer_radius);

/* Regular polyhedra whose corners all lie at the distance `size` from the centre (circumradius
 * `size`), with flat faces. They carry no texture coordinates of their own; use generated ones.
 * Positions, in units of size / |corner|:
 *   tetrahedron   four corners of a cube, (1,1,1), (1,-1,-1), (-1,1,-1), (-1,-1,1);
 *   octahedron    corners on the axes, (+-1,0,0), (0,+-1,0), (0,0,+-1);
 *   icosahedron   (0,+-1,+-p), (+-1,+-p,0), (+-p,0,+-1) with p the golden ratio;
 *   dodecahedron  (+-1,+-1,+-1), (0,+-1/p,+-p), (+-1/p,+-p,0), (+-p,0,+-1/p). */
RUVODADI_API void DrawTetrahedron(double size);
RUVODADI_API void DrawOctahedron(double size);
RUVODADI_API void DrawIcosahedron(double size);
RUVODADI_API void DrawDodecahedran(double size);

#ifdef __cplusplus
}
#endif

#endif /* RUVODADI_H */

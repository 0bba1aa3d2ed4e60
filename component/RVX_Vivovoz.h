#pragma once
// RAVAZazidez: the 3D view component. It owns the OpenGL context of its owner's window (a
// platform::RenderSurface) and offers every scene operation both programs use.
//
// One source, two builds, selected by the compile definition the CMake target sets:
//   RVX_BUILD_WALKTHROUGH  far plane 500, Scale, light ambient 0.8, 13 materials,
//                          texture slots UseTexture1..7, LoadGeo
//   RVX_BUILD_INVENTORY    far plane 200, light ambient 0.5, 10 materials, UseTexture and
//                          UseGeneratedTexture, LoadRaw, DrawTriangle, DrawBox and the shapes
//
// Until Start3D is written True there is no context and every drawing operation does nothing.
// Operations marked "makes current" first make the component's context current; the others
// rely on it being current already (one component per program, one thread).
// The component reports nothing of its own, except a texture that does not load ("Neeee",
// through platform::ShowMessage) and the errors LoadGeo raises (platform::Exception).

#include <array>
#include <string>
#include <vector>

#include "component/vivovoz_types.h"
#include "platform/pixel_format.h"
#include "platform/render_surface.h"

#if defined(RVX_BUILD_WALKTHROUGH) == defined(RVX_BUILD_INVENTORY)
#error "define exactly one of RVX_BUILD_WALKTHROUGH and RVX_BUILD_INVENTORY"
#endif

struct TLoadedBMP;

namespace vivovoz {

// Each build lives in its own inline namespace, so a program or tool that links both builds
// (the content tool renders both scenes) gets two distinct classes, not two clashing ones.
#if defined(RVX_BUILD_WALKTHROUGH)
inline namespace walkthrough_build {
#else
inline namespace inventory_build {
#endif

/// One of the eight light records; only record 0 drives OpenGL's light 0.
struct TLightRecord {
  int Number = 0;
  bool Enabled = false;
  TVector4 Diffuse, Ambient, Specular, Position;
};

/// One named material of the component's table.
struct TMaterialRecord {
  std::string MaterialName;
  TVector4 Specular;
  float Shininess = 0;
  TVector4 Diffuse, Ambient, Emission;
};

/// A texture slot: the file it loaded last, the picture the bitmap library returned for it, and
/// the slot's own texture object that holds that picture on the device.
struct TTextureSlot {
  std::string LastFileName;
  const TLoadedBMP* Image = nullptr;
  unsigned TextureName = 0;  // the slot's texture object; 0 until the slot first sends a picture
  bool ImageSent = false;    // Image is in TextureName; cleared by every new load
};

class RAVAZazidez {
 public:
#if defined(RVX_BUILD_WALKTHROUGH)
  static constexpr double kFarPlane = 500.0;
#else
  static constexpr double kFarPlane = 200.0;
#endif

  /// Create: takes the owner window's surface (kept, not owned; it must outlive the component)
  /// and fills the material table. No context exists yet.
  explicit RAVAZazidez(platform::RenderSurface& surface);
  /// Destroy: deletes the context if one was made.
  ~RAVAZazidez();
  RAVAZazidez(const RAVAZazidez&) = delete;
  RAVAZazidez& operator=(const RAVAZazidez&) = delete;

  // ---- Published properties, in the order a stored form description applies them ----
  float Back_Red() const { return back_red_; }
  float Back_Green() const { return back_green_; }
  float Back_Blue() const { return back_blue_; }
  bool SwapTheBuffer() const { return false; }
  bool Start3D() const { return start3d_; }
  /// Store the value, set the clear colour from the three stored values, clear the buffers.
  void SetBack_Red(float value);
  void SetBack_Green(float value);
  void SetBack_Blue(float value);
  /// Whatever the value: store False and present the back buffer (SwapBuffer).
  void SetSwapTheBuffer(bool value);
  /// First True: pick the pixel format, create and select the context, set the fixed state,
  /// initialise the lights and the clear colour. False, or a second True, does nothing.
  void SetStart3D(bool value);

  // ---- Core operations ----
  /// glFlush, then present the frame.
  void SwapBuffer();
  /// Makes current; clears colour and depth.
  void ClearScene();
  /// Makes current; model-view matrix mode, identity.
  void ResetModelView();
  /// Viewport in window pixels (Y from the bottom) and the perspective projection
  /// (65 degrees, aspect Width/Height as a float, near 1, far kFarPlane). A zero height keeps
  /// the previous aspect (1 when there is none). Leaves the matrix mode at GL_PROJECTION.
  void SetViewport(int x, int y, int width, int height);
  /// Rebuilds the projection from the stored viewport, then rotates about X, Y, Z by
  /// rotation's angles and translates by position. Leaves the matrix mode at GL_PROJECTION.
  void SetCamera(const TVertex& position, const TVertex& rotation);
  /// Makes current; glTranslatef on the current matrix.
  void Translate(float x, float y, float z);
  /// Makes current; rotate by angle degrees about (x, y, z): axis first, angle last.
  void Rotate(float x, float y, float z, float angle);
#if defined(RVX_BUILD_WALKTHROUGH)
  /// glScalef on the current matrix.
  void Scale(float x, float y, float z);
#endif
  /// Smooth or flat shading.
  void SetShading(bool smooth);
  /// glCallList; a number that names no list draws nothing.
  void DrawList(int list_number);

  // ---- Lighting ----
  /// Makes current; stores the vectors in light record 0; when enabled, resets the model-view
  /// matrix and hands ambient, diffuse, specular and position to light 0 and enables it,
  /// otherwise disables light 0.
  void SetLight(bool enabled, const TVector4& position, const TVector4& ambient,
                const TVector4& diffuse, const TVector4& specular);
  const TLightRecord& Light(int index) const { return lights_[static_cast<size_t>(index)]; }
  TVector4 DefaultAmbient, DefaultDiffuse, DefaultSpecular;  // light 0's initial colours

  // ---- Materials ----
  /// Exact, case-sensitive name: the five front-face material calls; unknown names do nothing.
  void SetMaterial(const std::string& name);
  const std::vector<TMaterialRecord>& Materials() const { return materials_; }

  // ---- Texture slots ----
  // Each takes a picture file name and the enable flag. Enabling reads the file through LoadBMP
  // only on the slot's first use and when the name changes, binds the slot's own texture object
  // and sends the picture into it only when the slot has loaded a file since (or after
  // ResendPictures); a failed load shows "Neeee". The context must be current; not inside a list.
#if defined(RVX_BUILD_WALKTHROUGH)
  void UseTexture1(const std::string& file_name, bool enable);
  void UseTexture2(const std::string& file_name, bool enable);
  void UseTexture3(const std::string& file_name, bool enable);
  void UseTexture4(const std::string& file_name, bool enable);
  void UseTexture5(const std::string& file_name, bool enable);
  void UseTexture6(const std::string& file_name, bool enable);
  void UseTexture7(const std::string& file_name, bool enable);
#else
  void UseTexture(const std::string& file_name, bool enable);
  void UseGeneratedTexture(const std::string& file_name, bool enable);
#endif
  /// For a caller that had the bitmap library read a picture again into its record (ReloadBMP):
  /// every slot sends its kept picture again on its next enabling call. Reads no file.
  void ResendPictures();

  // ---- Models ----
  /// Unit normal of (p2 - p1) x (p3 - p1); a zero-length result leaves n unchanged.
  static void ComputeNormal(const TVertex& p1, const TVertex& p2, const TVertex& p3, TVertex& n);
#if defined(RVX_BUILD_WALKTHROUGH)
  /// Compiles a .geo file into display list `list`. Raises platform::Exception (message, file,
  /// line) on any failure, after ending the open primitive and list.
  void LoadGeo(const std::string& file_name, int list, bool double_sided);
#else
  /// Compiles a .raw file into display list `list`; never fails (an unreadable file gives an
  /// empty list).
  void LoadRaw(const std::string& file_name, int list);

  // ---- Single triangles and solid shapes (forwarded to the bitmap-and-shape library) ----
  void DrawTriangle(const TTriangle& triangle);
  void DrawCube(double size);
  void DrawSphere(double radius);
  void DrawCylinder(double radius, double length);
  void DrawTorus(double inner_radius, double outer_radius);
  void DrawTetrahedron(double size);
  void DrawOctahedron(double size);
  void DrawIcosahedron(double size);
  void DrawDodecahedron(double size);
  void DrawBox(double width, double height, double depth);
#endif

  // ---- Read-only views of the state, for the programs and tests ----
  int ViewportX() const { return viewport_x_; }
  int ViewportY() const { return viewport_y_; }
  int ViewportWidth() const { return viewport_width_; }
  int ViewportHeight() const { return viewport_height_; }
  const platform::PixelFormatDescriptor& PixelFormatDesc() const { return pixel_format_desc_; }

 private:
  void MakeCurrent();
  void ApplyClearColour();
  void LoadPerspective();
  void FillMaterialTable();
  void InitialiseLights();
#if defined(RVX_BUILD_WALKTHROUGH)
  void UseSlot(TTextureSlot& slot, const std::string& file_name, bool enable);
#endif

  platform::RenderSurface& surface_;  // stands in for the device context
  bool has_context_ = false;
#if defined(RVX_BUILD_INVENTORY)
  TTextureSlot texture_slot_{"Testinf Testing"};
  TTextureSlot generated_texture_slot_{"Testing Testing"};
#endif
  platform::PixelFormatDescriptor pixel_format_desc_{};
  std::array<TLightRecord, 8> lights_{};
  float back_red_ = 0, back_green_ = 0, back_blue_ = 0;
  bool start3d_ = false;
  int viewport_x_ = 0, viewport_width_ = 0, viewport_height_ = 0, viewport_y_ = 0;
  float aspect_ = 1.0f;  // last aspect with a non-zero height
#if defined(RVX_BUILD_WALKTHROUGH)
  std::array<TTextureSlot, 7> texture_slots_{{{"Testinf Testing"}, {"Testinf Testing"},
                                              {"Testinf Testing"}, {"Testinf Testing"},
                                              {"Testinf Testing"}, {"Testinf Testing"},
                                              {"Testinf Testing"}}};
#endif
  std::vector<TMaterialRecord> materials_;
};

}  // namespace walkthrough_build / inventory_build
}  // namespace vivovoz

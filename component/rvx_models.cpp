// RAVAZazidez: the unit normal and the model loaders, compiling display lists through the GL
// sink (large files are parsed on a second thread while this one compiles). Without a context
// the file is still read (and its errors raised) but nothing is drawn.

#include <optional>

#include "component/RVX_Vivovoz.h"
#include "component/gl_model_sink.h"
#include "component/models/model_loading.h"
#include "component/models/unit_normal.h"
#include "platform/exception.h"
#include "platform/text_file_reader.h"

namespace vivovoz {

void RAVAZazidez::ComputeNormal(const TVertex& p1, const TVertex& p2, const TVertex& p3, TVertex& n) {
  models::UnitNormal(p1, p2, p3, n);
}

#if defined(RVX_BUILD_WALKTHROUGH)
void RAVAZazidez::LoadGeo(const std::string& file_name, int list, bool double_sided) {
  platform::TextFileReader reader = platform::TextFileReader::Open(file_name);
  GlModelSink gl;
  models::NullSink nowhere;
  models::LoadGeoCalls(reader, list, double_sided, has_context_ ? static_cast<models::ModelSink&>(gl) : nowhere);
}
#else
void RAVAZazidez::LoadRaw(const std::string& file_name, int list) {
  GlModelSink gl;
  models::NullSink nowhere;
  models::ModelSink& sink = has_context_ ? static_cast<models::ModelSink&>(gl) : nowhere;
  std::optional<platform::TextFileReader> reader;
  try {
    reader.emplace(platform::TextFileReader::Open(file_name));
  } catch (const platform::Exception&) {
    // An unreadable file gives the empty list, silently.
  }
  models::LoadRawCalls(reader ? &*reader : nullptr, list, sink);
}
#endif

}  // namespace vivovoz

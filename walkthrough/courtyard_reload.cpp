#include "walkthrough/courtyard_reload.h"

#include <algorithm>

#include "component/models/geo_parser.h"
#include "platform/text_file_reader.h"
#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/bmp_file.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_models.h"

namespace walkthrough {
namespace {

const char* const kPictures[] = {frame_detail::kGrass, frame_detail::kPath,     frame_detail::kBrick,
                                 frame_detail::kBark,  frame_detail::kRoof,     frame_detail::kStonlite,
                                 frame_detail::kBrick2};

// The model is read through once before it is compiled: the loader ends a failed load with the
// list half-compiled, and the list on screen must stay whole.
void ReloadModel(vivovoz::RAVAZazidez& rvx, const CourtyardModel& model) {
  platform::TextFileReader reader = platform::TextFileReader::Open(model.file_name);
  vivovoz::models::NullSink nowhere;
  vivovoz::models::ParseGeo(reader, model.list, model.double_sided, nowhere);
  rvx.ResetModelView();  // makes the component's context current for the loader; frames reset it anyway
  rvx.LoadGeo(model.file_name, model.list, model.double_sided);
}

// The slots keep their pictures on the device: they are told to send the new one.
void ReloadPicture(vivovoz::RAVAZazidez& rvx, const std::string& name) {
  if (ReloadBMP(name.c_str()) == 1) {
    rvx.ResendPictures();
    return;
  }
  // The library says only that it failed; its decoder says why.
  const ruvodadi::DecodedBmp decoded = ruvodadi::ReadBmpFile(name);
  throw platform::Exception(decoded.ok() ? "the picture could not be loaded" : decoded.error, name);
}

}  // namespace

std::vector<std::string> CourtyardReload::Files() {
  std::vector<std::string> files;
  for (const CourtyardModel& model : CourtyardModels()) files.push_back(model.file_name);
  files.insert(files.end(), std::begin(kPictures), std::end(kPictures));
  return files;
}

std::optional<platform::Exception> CourtyardReload::Reload(const std::string& program_name) {
  const auto reported = std::find_if(reported_.begin(), reported_.end(),
                                     [&](const auto& entry) { return entry.first == program_name; });
  try {
    const auto models = CourtyardModels();
    const auto model = std::find_if(models.begin(), models.end(),
                                    [&](const CourtyardModel& m) { return program_name == m.file_name; });
    if (model != models.end()) {
      ReloadModel(rvx_, *model);
    } else if (std::find(std::begin(kPictures), std::end(kPictures), program_name) != std::end(kPictures)) {
      ReloadPicture(rvx_, program_name);
    } else {
      return std::nullopt;
    }
    if (reported != reported_.end()) reported_.erase(reported);
    return std::nullopt;
  } catch (const platform::Exception& error) {
    const std::string text = platform::ErrorReportText(error);
    if (reported != reported_.end()) {
      if (reported->second == text) return std::nullopt;
      reported->second = text;
    } else {
      reported_.emplace_back(program_name, text);
    }
    return error;
  }
}

}  // namespace walkthrough

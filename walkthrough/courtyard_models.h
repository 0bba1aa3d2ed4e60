#pragma once
// The courtyard's model files and the display lists they are compiled into.

#include <span>

#include "component/RVX_Vivovoz.h"

namespace walkthrough {

struct CourtyardModel {
  const char* file_name;  // as the program names it, under the "c:\" drive
  int list;               // display-list number the frame draws
  bool double_sided;
};

/// The 23 models in loading order.
std::span<const CourtyardModel> CourtyardModels();

/// Loads every model in table order. The first failure raises its platform::Exception and the
/// later models are not loaded (the lists loaded so far stay).
void LoadCourtyardModels(vivovoz::RAVAZazidez& rvx);

}  // namespace walkthrough

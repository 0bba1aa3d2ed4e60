// Splitting one face into triangles, by corner count and outline. The reference in the same
// run is a convex face of as many corners (the splitter makes it the fan from its first corner,
// every ear found at once): the concave outlines' time per corner against it shows how far the
// splitting is from linear in the corners.
//   bench_convert --benchmark_filter=Split
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tools/vivovoz/polygon_split.h"

namespace {

using vivovoz::TVertex;

std::vector<TVertex> Convex(int corners) {
  std::vector<TVertex> outline;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * M_PI * i / corners;
    outline.push_back({float(std::cos(angle)), float(std::sin(angle)), 0});
  }
  return outline;
}

std::vector<TVertex> Star(int corners) {
  std::vector<TVertex> outline = Convex(corners);
  for (int i = 1; i < corners; i += 2) outline[i].X *= 0.4f, outline[i].Y *= 0.4f;
  return outline;
}

std::vector<TVertex> Comb(int corners) {
  const int teeth = corners / 4;
  std::vector<TVertex> outline = {{0, 0, 0}, {float(2 * teeth), 0, 0}};
  for (int t = teeth; t >= 1; --t) {
    const float x = float(2 * t);
    outline.insert(outline.end(), {{x, 2, 0}, {x - 1, 2, 0}, {x - 1, 1, 0}, {x - 2, 1, 0}});
  }
  return outline;
}

std::vector<TVertex> Spiral(int corners) {
  const int arm = corners / 2;
  std::vector<TVertex> outline;
  for (int i = 0; i < arm; ++i) {
    const double angle = 3 * 2 * M_PI * i / arm, radius = 1 + 10.0 * i / arm;
    outline.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
  }
  for (int i = arm - 1; i >= 0; --i) {
    const double angle = 3 * 2 * M_PI * i / arm, radius = 0.7 + 10.0 * i / arm;
    outline.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
  }
  return outline;
}

template <std::vector<TVertex> (*Outline)(int)>
void BM_Split(benchmark::State& state) {
  const std::vector<TVertex> outline = Outline(static_cast<int>(state.range(0)));
  std::vector<uint32_t> corners(outline.size());
  for (uint32_t i = 0; i < corners.size(); ++i) corners[i] = i;
  std::vector<uint32_t> triangles;
  for (auto _ : state) {
    triangles.clear();
    benchmark::DoNotOptimize(vivovoz::convert::SplitIntoTriangles(outline, corners, triangles));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corners.size()));
}

BENCHMARK(BM_Split<Convex>)->Name("Split/convex_reference")->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Split<Star>)->Name("Split/star")->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Split<Comb>)->Name("Split/comb")->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Split<Spiral>)->Name("Split/spiral")->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

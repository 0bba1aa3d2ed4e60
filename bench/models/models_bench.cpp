// Loading a 1,000,000-quadrilateral .geo model:
//   GeoParseNullSink          the parser alone (file read included), calls dropped
//   TinyObjLoad               tinyobjloader on the same mesh as .obj, for comparison
//   GeoLoadIntoDisplayList    LoadGeo on headless Mesa: parse (on a second thread, at this
//                             size) while this thread compiles the display list
//   ReplayIntoDisplayList     Mesa compiling the same GL calls replayed from a recording
//   GeoLoadOverReplay         LoadGeo on two threads and on one, the replay, the replay beside a
//                             parser, the replay handed over through the call ring and the vertex
//                             section alone, in turn in every iteration: their times over the
//                             replay's
//   GeoLoadByThreads          loading grids of several sizes into a display list, parsing on a
//   RawLoadByThreads          second thread and on the compiling thread in turn in every
//                             iteration: where the second thread starts to pay (.geo, .raw)
// Throughput is bytes of the benchmark's own input file per second.

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "bench/models/mesh_files.h"
#include "component/RVX_Vivovoz.h"
#include "component/gl_model_sink.h"
#include "component/models/model_loading.h"
#include "component/models/worker_parse.h"
#include "component/models/geo_parser.h"
#include "component/models/recorded_call.h"
#include "component/models/recording_sink.h"
#include "platform/egl_surface.h"
#include "platform/text_file_reader.h"

namespace vivovoz::bench {
namespace {

constexpr int kGridSide = 1000;  // 1,000,000 quadrilaterals

// The side x side grid, written once per side; the files are removed at exit.
MeshFiles& Mesh(int side = kGridSide) {
  static std::map<int, std::unique_ptr<MeshFiles>> meshes;
  std::unique_ptr<MeshFiles>& mesh = meshes[side];
  if (!mesh) {
    mesh = std::make_unique<MeshFiles>();
    WriteGridMesh(side, *mesh);
  }
  return *mesh;
}

// One component with a context on headless Mesa, shared by the GL benchmarks.
RAVAZazidez& Component() {
  static platform::EglSurface* surface = new platform::EglSurface(64, 64);
  static RAVAZazidez* component = [] {
    auto* rvx = new RAVAZazidez(*surface);
    rvx->SetStart3D(true);
    if (!surface->HasContext()) {
      std::fprintf(stderr, "no EGL context\n");
      std::abort();
    }
    return rvx;
  }();
  return *component;
}

void GeoParseNullSink(benchmark::State& state) {
  const MeshFiles& mesh = Mesh();
  for (auto _ : state) {
    auto reader = platform::TextFileReader::OpenNative(mesh.geo, mesh.geo);
    models::NullSink sink;
    const auto summary = models::ParseGeo(reader, 1, false, sink);
    benchmark::DoNotOptimize(summary);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mesh.geo_bytes));
  state.counters["quads"] = mesh.quads;
}
BENCHMARK(GeoParseNullSink)->Unit(benchmark::kMillisecond)->MinTime(3);

void TinyObjLoad(benchmark::State& state) {
  const MeshFiles& mesh = Mesh();
  for (auto _ : state) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, mesh.obj.c_str(),
                                     nullptr, /*triangulate=*/false);
    if (!ok) state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(attrib.vertices.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mesh.obj_bytes));
}
BENCHMARK(TinyObjLoad)->Unit(benchmark::kMillisecond)->MinTime(3);

void GeoLoadIntoDisplayList(benchmark::State& state) {
  const MeshFiles& mesh = Mesh();
  RAVAZazidez& rvx = Component();
  for (auto _ : state) {
    rvx.LoadGeo(mesh.geo, 1, false);
    glFinish();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mesh.geo_bytes));
}
BENCHMARK(GeoLoadIntoDisplayList)->Unit(benchmark::kMillisecond)->MinTime(3);

// The recorded calls, issued straight to OpenGL with no parsing and no sink in between.
void IssueRecordedCalls(const std::vector<models::RecordedCall>& calls) {
  using Kind = models::RecordedCall::Kind;
  for (const models::RecordedCall& call : calls) {
    switch (call.kind) {
      case Kind::kBeginList:
        glNewList(static_cast<GLuint>(call.list), GL_COMPILE);
        break;
      case Kind::kEndList:
        glEndList();
        break;
      case Kind::kBegin:
        glBegin(static_cast<GLenum>(call.primitive));
        break;
      case Kind::kEnd:
        glEnd();
        break;
      case Kind::kNormal:
        glNormal3f(call.v[0], call.v[1], call.v[2]);
        break;
      case Kind::kTexCoord:
        glTexCoord2f(call.v[0], call.v[1]);
        break;
      case Kind::kVertex:
        glVertex3f(call.v[0], call.v[1], call.v[2]);
        break;
    }
  }
}

// The calls LoadGeo makes for the benchmark model, recorded once.
const std::vector<models::RecordedCall>& RecordedModelCalls() {
  static const auto* calls = [] {
    const MeshFiles& mesh = Mesh();
    models::RecordingSink recording;
    auto reader = platform::TextFileReader::OpenNative(mesh.geo, mesh.geo);
    models::ParseGeo(reader, 1, false, recording);
    return new std::vector<models::RecordedCall>(recording.Calls());
  }();
  return *calls;
}

void ReplayIntoDisplayList(benchmark::State& state) {
  const MeshFiles& mesh = Mesh();
  Component();
  const auto& calls = RecordedModelCalls();
  for (auto _ : state) {
    IssueRecordedCalls(calls);
    glFinish();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mesh.geo_bytes));
  state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(ReplayIntoDisplayList)->Unit(benchmark::kMillisecond)->MinTime(3);

// The calling thread's CPU time so far, in seconds.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A sink that ends the parse where the display list would begin: parsing into it times the
// title, count and vertex section alone, which a load must read before it may compile anything.
class StopAtListSink final : public models::ModelSink {
 public:
  struct ListReached {};
  void BeginList(int) override { throw ListReached(); }
  void EndList() override {}
  void Begin(models::Primitive) override {}
  void End() override {}
  void Normal(float, float, float) override {}
  void TexCoord(float, float) override {}
  void Vertex(float, float, float) override {}
};

// LoadGeo, the same load parsing on the compiling thread, and the replay reference, side by side
// in every iteration (each in turn first), so that all of them meet the same load of a shared
// machine; with them, three parts of the two-thread load measured on their own: the replay while
// a parser reads the same file on a second thread (the compile slowed by a busy second core
// alone), the recorded calls handed over from a second thread through the call ring (the
// hand-over alone, no parsing), and the vertex section (during which the compiling thread can
// only wait). The time reported is LoadGeo's; the counters are total times over the replay's:
// load_over_replay, one_thread_over_replay, beside_parser_over_replay, handed_over_over_replay
// and vertex_section_over_replay; and the calling thread's own CPU time in the two-thread load
// and in the hand-over over its CPU time in the replay (load_thread_cpu_over_replay,
// handed_over_thread_cpu_over_replay), which tell a compile that runs slower from one that waits.
void GeoLoadOverReplay(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const MeshFiles& mesh = Mesh();
  RAVAZazidez& rvx = Component();
  const auto& calls = RecordedModelCalls();
  GlModelSink gl;
  // Parsing as the load's second thread parses: its vertex table checked first.
  const auto parse_into = [&](models::ModelSink& sink) {
    auto reader = platform::TextFileReader::OpenNative(mesh.geo, mesh.geo);
    models::ParseGeo(reader, 1, false, sink, models::VertexTableReading::kCheckFirst);
  };
  const std::function<void()> runs[] = {
      [&] { rvx.LoadGeo(mesh.geo, 1, false); },
      [&] {
        auto reader = platform::TextFileReader::OpenNative(mesh.geo, mesh.geo);
        models::LoadGeoCalls(reader, 1, false, gl, SIZE_MAX);
      },
      [&] { IssueRecordedCalls(calls); },
      [&] {
        std::thread parser([&] {
          models::NullSink sink;
          parse_into(sink);
        });
        IssueRecordedCalls(calls);
        parser.join();
      },
      [&] {
        models::ParseOnWorker(
            [&](models::ModelSink& writer) {
              for (const models::RecordedCall& call : calls) models::Replay(call, writer);
            },
            gl);
      },
      [&] {
        StopAtListSink sink;
        try {
          parse_into(sink);
        } catch (const StopAtListSink::ListReached&) {
        }
      },
  };
  constexpr std::size_t kRuns = std::size(runs);
  double totals[kRuns] = {};
  double thread_cpu_totals[kRuns] = {};
  std::size_t first = 0;
  for (auto _ : state) {
    double load_seconds = 0;
    for (std::size_t turn = 0; turn < kRuns; ++turn) {
      const std::size_t which = (first + turn) % kRuns;
      const double cpu_start = ThreadCpuSeconds();
      const auto start = Clock::now();
      runs[which]();
      glFinish();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      totals[which] += seconds;
      thread_cpu_totals[which] += ThreadCpuSeconds() - cpu_start;
      if (which == 0) load_seconds = seconds;
    }
    first = (first + 1) % kRuns;
    state.SetIterationTime(load_seconds);
  }
  state.counters["load_over_replay"] = totals[0] / totals[2];
  state.counters["one_thread_over_replay"] = totals[1] / totals[2];
  state.counters["beside_parser_over_replay"] = totals[3] / totals[2];
  state.counters["handed_over_over_replay"] = totals[4] / totals[2];
  state.counters["vertex_section_over_replay"] = totals[5] / totals[2];
  state.counters["load_thread_cpu_over_replay"] = thread_cpu_totals[0] / thread_cpu_totals[2];
  state.counters["handed_over_thread_cpu_over_replay"] = thread_cpu_totals[4] / thread_cpu_totals[2];
}
BENCHMARK(GeoLoadOverReplay)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(6);

// Loads `file` into a display list through `load(reader, worker_min_bytes)` parsing on a second
// thread and parsing on the compiling thread, in turn in every iteration (each in turn first),
// so that both meet the same load of a shared machine. The time reported is the two-thread
// load's; two_threads_over_one is its total time over the one-thread load's.
template <typename Load>
void LoadByThreads(benchmark::State& state, const std::string& file, std::size_t file_bytes, Load load) {
  using Clock = std::chrono::steady_clock;
  Component();
  const auto timed_load = [&](std::size_t worker_min_bytes) {
    const auto start = Clock::now();
    auto reader = platform::TextFileReader::OpenNative(file, file);
    load(reader, worker_min_bytes);
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double two_threads_total = 0;
  double one_thread_total = 0;
  bool two_threads_first = true;
  for (auto _ : state) {
    double two_threads = 0;
    if (two_threads_first) {
      two_threads = timed_load(0);
      one_thread_total += timed_load(SIZE_MAX);
    } else {
      one_thread_total += timed_load(SIZE_MAX);
      two_threads = timed_load(0);
    }
    two_threads_first = !two_threads_first;
    two_threads_total += two_threads;
    state.SetIterationTime(two_threads);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
  state.counters["file_bytes"] = static_cast<double>(file_bytes);
  state.counters["two_threads_over_one"] = two_threads_total / one_thread_total;
}

// Arg: grid side. Where a second thread starts to pay for a .geo load.
void GeoLoadByThreads(benchmark::State& state) {
  const MeshFiles& mesh = Mesh(static_cast<int>(state.range(0)));
  GlModelSink gl;
  LoadByThreads(state, mesh.geo, mesh.geo_bytes, [&](platform::TextFileReader& reader, std::size_t worker_min_bytes) {
    models::LoadGeoCalls(reader, 1, false, gl, worker_min_bytes);
  });
}

// Arg: grid side. Where a second thread starts to pay for a .raw load (the grid's triangles).
void RawLoadByThreads(benchmark::State& state) {
  MeshFiles& mesh = Mesh(static_cast<int>(state.range(0)));
  if (mesh.raw.empty()) WriteGridRaw(mesh);
  GlModelSink gl;
  LoadByThreads(state, mesh.raw, mesh.raw_bytes, [&](platform::TextFileReader& reader, std::size_t worker_min_bytes) {
    models::LoadRawCalls(&reader, 1, gl, worker_min_bytes);
  });
}

BENCHMARK(GeoLoadByThreads)
    ->ArgName("side")
    ->Arg(16)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Arg(192)->Arg(256)->Arg(512)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1);
BENCHMARK(RawLoadByThreads)
    ->ArgName("side")
    ->Arg(16)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Arg(192)->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1);

}  // namespace
}  // namespace vivovoz::bench

BENCHMARK_MAIN();

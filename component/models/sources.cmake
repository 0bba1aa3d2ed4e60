# The model parsers' sources, relative to this folder. The programs need the parsing sources (the
# browser build compiles exactly these); the recording sinks serve the tool, tests and benchmarks.
set(VIVOVOZ_MODELS_PARSING_SOURCES
  call_block_queue.cpp
  geo_parser.cpp
  model_loading.cpp
  number_tokens.cpp
  plain_record_line.cpp
  raw_parser.cpp
  unit_normal.cpp
  vertex_run.cpp
  vertex_table.cpp
  worker_parse.cpp
)
set(VIVOVOZ_MODELS_RECORDING_SOURCES
  recorded_call.cpp
  recording_sink.cpp
)

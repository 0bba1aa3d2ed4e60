# Turns a manual page written in a small subset of Markdown into roff for the man macros.
# Usage: awk -f md2man.awk [-v version=X] PAGE.md > PAGE
#
# The subset (nothing else is special):
#   # name(N) -- summary         first line: the title (.TH) and the NAME section
#   ## HEADING                   a section (.SH)
#   ### Heading                  a subsection (.SS)
#   text lines                   a paragraph; a blank line ends it
#   - `TERM`: text               a tagged paragraph (.TP): TERM in bold, then text
#   - text                       a bullet item
#     text                       (two blanks) continues the item above
#   ```  ...  ```                a block shown as written, indented
#   `code` **bold** *italic*     inline: code and bold in bold, italic in italics
# Backslashes, hyphens and leading dots are escaped so that they print as written.

function escape(text) {
  gsub(/\\/, "\\e", text)
  gsub(/-/, "\\-", text)
  return text
}

# The text of a Markdown line in roff: code spans in bold (their content as written), then
# **bold** and *italic* in the rest. A span must open and close on the same line.
function inline(text,    out, tick, rest, stop) {
  out = ""
  while ((tick = index(text, "`")) > 0) {
    rest = substr(text, tick + 1)
    stop = index(rest, "`")
    if (stop == 0) {
      print FILENAME ":" FNR ": a ` code span is not closed on its line" > "/dev/stderr"
      failed = 1
      break
    }
    out = out emphasis(escape(substr(text, 1, tick - 1))) "\\fB" escape(substr(rest, 1, stop - 1)) "\\fR"
    text = substr(rest, stop + 1)
  }
  return out emphasis(escape(text))
}

function emphasis(text) {
  return pairs(pairs(text, "**", "B"), "*", "I")
}

# Replaces each pair of `open` delimiters (a literal string) with the roff font `font`.
function pairs(text, open, font,    out, start, rest, stop) {
  out = ""
  while ((start = index(text, open)) > 0) {
    rest = substr(text, start + length(open))
    stop = index(rest, open)
    if (stop == 0) break
    out = out substr(text, 1, start - 1) "\\f" font substr(rest, 1, stop - 1) "\\fR"
    text = substr(rest, stop + length(open))
  }
  return out text
}

# A roff text line: a leading dot or quote would be read as a request.
function emit(line) {
  if (line ~ /^[.']/) line = "\\&" line
  print line
}

NR == 1 {
  if (!match($0, /^# [^ (]+\([0-9]\) -- /)) {
    print FILENAME ":1: the first line must be '# name(N) -- summary'" > "/dev/stderr"
    failed = 1
    exit 1
  }
  name = substr($0, 3, index($0, "(") - 3)
  section = substr($0, index($0, "(") + 1, 1)
  summary = substr($0, RLENGTH + 1)
  print ".TH " toupper(name) " " section " \"\" \"vivovoz " version "\" \"vivovoz manual\""
  print ".SH NAME"
  emit(escape(name) " \\- " inline(summary))
  next
}

/^```/ {
  if (!in_code) {
    print ".PP"
    print ".RS 4"
    print ".nf"
  } else {
    print ".fi"
    print ".RE"
    need_pp = 1
  }
  in_code = !in_code
  in_item = 0
  next
}

in_code {
  emit(escape($0))
  next
}

/^### / { print ".SS " escape(substr($0, 5)); need_pp = 0; in_item = 0; next }
/^## / { print ".SH " escape(substr($0, 4)); need_pp = 0; in_item = 0; next }

/^- `[^`]+`:/ {
  tick_end = index(substr($0, 4), "`")
  print ".TP"
  emit("\\fB" escape(substr($0, 4, tick_end - 1)) "\\fR")
  rest = substr($0, 4 + tick_end + 1)
  sub(/^ +/, "", rest)
  if (rest != "") emit(inline(rest))
  need_pp = 0; in_item = 1
  next
}

/^- / {
  print ".IP \\(bu 2"
  emit(inline(substr($0, 3)))
  need_pp = 0; in_item = 1
  next
}

/^  [^ ]/ && in_item {
  emit(inline(substr($0, 3)))
  next
}

/^[ \t]*$/ {
  need_pp = 1
  in_item = 0
  next
}

{
  if (need_pp) print ".PP"
  need_pp = 0
  emit(inline($0))
}

END {
  if (in_code) {
    print FILENAME ": a ``` block is not closed" > "/dev/stderr"
    failed = 1
  }
  if (failed) exit 1
}

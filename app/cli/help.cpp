/*
 * Builds the help texts of the command line: the usage summary, one tool's --help and the manual
 * page. ToolDoc turns a Tool record, the control table and the start-up form into a Doc, a
 * layout-free document that RenderText prints for a terminal and RenderRoff prints for the manual
 * page, so a change in ToolDoc shows in both. Texts looked up through rng::Tr follow the language
 * current at the time of the call, so the language has to be set before a print function is
 * called. PrintManPage also runs PrintUsage into a string and escapes the result, which keeps the
 * usage text in one place.
 */
#include "app/cli/help.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/headless_form.h"
#include "app/readers.h"
#include "core/lang.h"
#include "core/rng.h"
#include "core/utf8.h"

namespace app {

namespace {

// ---- A small document: what --help prints and the manual page renders ------------------------

struct Item {
  // The term in front of the text, such as a control name or an exit code. Its width decides
  // whether RenderText puts both on one line.
  std::string tag;
  std::string text;
};

// One section of a Doc. The parts are printed in the order heading, paragraph, items, and an empty
// part prints nothing.
struct Block {
  std::string heading;  // "" continues the block before
  std::string para;
  std::vector<Item> items;
};

// Holds plain text only. Escaping and wrapping belong to the renderers, so roff markup put in here
// would be escaped and shown literally.
struct Doc {
  std::string synopsis;
  std::vector<Block> blocks;
};

// Terminal columns of a UTF-8 text: wide (East Asian) characters take two.
size_t Columns(std::string_view s) {
  // Counts per character, not per byte, so that padding and wrapping line up for Japanese text
  // too: "a中" is four bytes but three columns.
  size_t cols = 0;
  for (size_t i = 0; i < s.size();) {
    const rng::Utf8Char ch = rng::ReadUtf8(s, i);
    // U+2010 to U+2027 hold dashes, curly quotes and the ellipsis. They lie above the 0x1100 bound
    // but count as one column.
    cols += ch.cp >= 0x1100 && !(ch.cp >= 0x2010 && ch.cp <= 0x2027) ? 2 : 1;
    i += ch.length;
  }
  return cols;
}

// The longest line Wrap aims for, in columns and with the indent included. A single word wider
// than the room left after the indent still goes past it.
constexpr size_t kWidth = 100;

// Writes `text` word-wrapped, every line indented by `indent`; the first line goes on after
// `used` columns already written when that is not zero.
void Wrap(std::ostream& out, std::string_view text, size_t indent, size_t used = 0) {
  // `col` is the column the next character lands in. With `used` set, the caller has already
  // written that many columns, so no indent is printed for the first line.
  size_t col = used;
  bool lineEmpty = true;
  if (used == 0) {
    out << std::string(indent, ' ');
    col = indent;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    const size_t w = Columns(word);
    // The 1 is the blank before the word. At column 95 a word of 4 columns just fits (95 + 1 + 4 =
    // 100) and one of 5 moves to the next line. The lineEmpty test keeps an overlong word from
    // being preceded by an empty line: it is written whole, as is a long run of Japanese without
    // blanks.
    if (!lineEmpty && col + 1 + w > kWidth) {
      out << '\n' << std::string(indent, ' ');
      col = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out << ' ';
      ++col;
    }
    out << word;
    col += w;
    lineEmpty = false;
    // Steps over the blank. After the last word `end` is text.size(), so this passes the end and
    // stops the loop. Two blanks in a row give an empty word between them, which keeps both blanks
    // within a line.
    start = end + 1;
  }
  out << '\n';
}

// The terminal form of a Doc. Headings stand at the margin, paragraphs and tags are indented by
// two, item texts start at column 10.
void RenderText(std::ostream& out, const Doc& doc) {
  out << doc.synopsis << '\n';
  for (const Block& b : doc.blocks) {
    if (!b.heading.empty()) out << '\n' << b.heading << ":\n";
    if (!b.para.empty()) Wrap(out, b.para, 2);
    for (const Item& it : b.items) {
      // A short tag shares its line with the text; a long one has a line of its own.
      constexpr size_t kTextColumn = 10;
      // Measured in columns because a tag can hold a Japanese label. "stdout" has 6, and 2 + 6 + 2
      // = 10 just fits on the text's line; "130, 143" has 8 and gets a line of its own.
      const size_t tagCols = Columns(it.tag);
      if (2 + tagCols + 2 <= kTextColumn) {
        out << "  " << it.tag << std::string(kTextColumn - 2 - tagCols, ' ');
        // The padding above has brought the line to kTextColumn, so Wrap gets that as `used` and
        // indents only the lines that follow.
        Wrap(out, it.text, kTextColumn, kTextColumn);
      } else {
        out << "  " << it.tag << '\n';
        Wrap(out, it.text, kTextColumn);
      }
    }
  }
}

// roff text: backslashes and hyphens escaped, no line taken for a request. Japanese text has no
// blanks to break a line at, and may break between any two of its characters: each character
// beyond ASCII is followed by a break point (\:), which prints nothing.
std::string Roff(std::string_view s) {
  std::string out;
  // Goes byte by byte. The bytes of a multi-byte character are copied unchanged, since neither a
  // backslash nor a hyphen can occur inside one in UTF-8.
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
    // Zero stands in past the end. It is no continuation byte, so a character at the very end
    // counts as complete.
    const unsigned next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0u;
    // True on the last byte of a character beyond ASCII: the high bit is set and the next byte is
    // not a continuation byte (10xxxxxx). For E3 81 82 the first two bytes are followed by
    // continuation bytes and only 82 gets the break point. A break point put any earlier would
    // split the character.
    const bool endsCharacter = (static_cast<unsigned char>(c) & 0x80u) && (next & 0xC0u) != 0x80u;
    if (endsCharacter) out += "\\:";
  }
  // A dot or an apostrophe at the start of a line marks a roff request; \& prints nothing and
  // takes that place from it. Only the first character is checked, so the text passed in must be a
  // single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// The manual page form of a Doc. It does no wrapping, as roff fills the lines itself. Each text
// goes through Roff separately while the requests are written raw; escaping the joined output
// would disable the requests.
void RenderRoff(std::ostream& out, const Doc& doc) {
  out << ".PP\n.B " << Roff(doc.synopsis) << '\n';
  for (const Block& b : doc.blocks) {
    if (!b.heading.empty()) out << ".PP\n.I " << Roff(b.heading) << '\n';
    if (!b.para.empty()) out << ".PP\n" << Roff(b.para) << '\n';
    // .TP takes the next line as the tag and what follows as its indented text, so tag and text
    // must stay on separate lines in this order.
    for (const Item& it : b.items) out << ".TP\n.B " << Roff(it.tag) << '\n' << Roff(it.text) << '\n';
  }
}

// ---- What the tools' records and the window say -----------------------------------------------

// The start-up state: the control table after the start-up actions, in the current language.
const HeadlessForm& StartForm() {
  // The language is looked at on each call, but each form is built once, on the first call in its
  // language, and then kept. One shared form would go on showing the texts of whichever language
  // came first.
  if (rng::CurrentLanguage() == rng::Language::English) {
    static const HeadlessForm english;
    return english;
  }
  static const HeadlessForm japanese;
  return japanese;
}


// A record's prose in the current language (the catalogue's entry for the whole text), each {box}
// in it taken by the next of `boxes` as the current language shows it.
std::string Filled(std::string_view text, std::span<const std::string_view> boxes = {}) {
  constexpr std::string_view kMark = "{box}";
  // Looked up before the boxes go in, because the catalogue knows the text with its {box} marks.
  // Filling first would make the lookup miss.
  std::string out(rng::Tr(text));
  size_t next = 0;
  // Marks are filled from left to right. When there are fewer boxes than marks the rest stay as
  // {box}; surplus boxes are ignored.
  for (size_t at = out.find(kMark); at != std::string::npos && next < boxes.size(); at = out.find(kMark, at)) {
    const std::string_view shown = rng::Tr(boxes[next++]);
    out.replace(at, kMark.size(), shown);
    // Continues after the inserted text, so a mark inside a box's own text is not filled in turn.
    at += shown.size();
  }
  return out;
}

// The boxes of a record's list in the current language: each entry's prose with the boxes it speaks
// of (its own, then those of the entries after it without prose of their own), one after another.
std::string BoxesText(std::span<const ShownBox> boxes) {
  std::string out;
  for (size_t i = 0; i < boxes.size(); ++i) {
    // An entry without prose has been taken up by the entry before it that has some. With the
    // proses A, "", B the first round speaks of boxes 0 and 1, the second is skipped and the third
    // speaks of box 2. Entries without prose at the head of the list would not be printed at all.
    if (boxes[i].when.empty()) continue;
    std::vector<std::string_view> spoken{boxes[i].box};
    for (size_t j = i + 1; j < boxes.size() && boxes[j].when.empty(); ++j) spoken.push_back(boxes[j].box);
    if (!out.empty()) out.append("; ");
    out.append(Filled(boxes[i].when, spoken));
  }
  return out;
}

// Built by appending: GCC 12 warns (falsely) on a literal added to a temporary string.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  out.append(s).append("\"");
  return out;
}

// The caption of the label in front of a control, if it has one.
std::string LabelOf(std::string_view control) {
  // The link is by name alone: the label of a control X is the row "Label_X". Renaming one without
  // the other silently drops the label from the help.
  const ControlSpec* label = FindControl("Label_" + std::string(control));
  return label ? std::string(CaptionText(*label)) : std::string();
}

// Climbs from the control through its parents to the first tab and gives that tab's caption. The
// climb ends with an empty text when a name is not in the table.
std::string TabOf(std::string_view control) {
  for (const ControlSpec* row = FindControl(control); row; row = FindControl(row->parent))
    if (row->kind == Kind::Tab) return std::string(CaptionText(*row));
  return {};
}

// Describes a field's value as the start-up form holds it, not as the table row states it, so
// changes made by the start-up actions are included.
std::string StartUp(const ControlSpec& row, const Field& field) {
  const HeadlessForm& form = StartForm();
  switch (row.kind) {
    case Kind::Check:
      return std::string("start-up: ") + (form.Checked(row.name) ? "ticked" : "not ticked");
    case Kind::Combo: {
      // A negative index means that the combo's text selects no item, and then the text is all
      // there is to show.
      const int index = form.ItemIndex(row.name);
      if (index >= 0) return "start-up: item " + std::to_string(index) + " (" + form.Text(row.name) + ") selected";
      return "start-up text " + Quoted(form.Text(row.name)) + ", no item selected";
    }
    default:
      // The form's own text is left out here because it would be that of the moment the help was
      // made, which for the manual page is when the page was generated.
      if (field.clock != Clock::None) return "start-up: filled from the current date and time";
      return "start-up text " + Quoted(form.Text(row.name));
  }
}

// Compares with the untranslated kAny, as the table's items are stored; only the display goes
// through rng::Tr.
bool HasAnyItem(const ControlSpec& row) {
  return std::find(row.items.begin(), row.items.end(), rng::kAny) != row.items.end();
}

// Numbers count from 0, the same index that StartUp prints and that an Index field reads, for
// example "items: 0=A 1=B".
std::string ItemsText(const ControlSpec& row) {
  std::string out = "items:";
  for (size_t i = 0; i < row.items.size(); ++i) out.append(" ").append(std::to_string(i)).append("=").append(ItemText(row, i));
  return out;
}

// One row for each kind of reader. `reader` ties the row to the fields that use it, and `text` may
// also hold {hex error} and {blank seed}, which RuleBody fills in. A new mark needs an entry
// there, or it is printed as it stands.
struct RuleText {
  Reader reader;
  std::string_view name;
  std::string_view text;  // {int error}, {decimal error} and {any} stand for the program's texts
};

// The reading rules in full; a tool's help gives those of the readers it uses.
constexpr RuleText kRules[] = {
    {Reader::Int, "integer",
     "Decimal or hexadecimal. Leading spaces (not tabs) are skipped, then at most one sign (+ or -), then "
     "either a hexadecimal number after $, x, X, 0x or 0X (at most 8 significant digits, leading zeros free; "
     "0xFFFFFFFF reads as -1) or decimal digits (012 is twelve) from -2147483648 to 2147483647. Nothing may "
     "follow: a trailing space, a decimal point or an exponent rejects the text, as do an empty text, blanks "
     "only, a lone sign or a lone prefix. A rejected text ends the run with the error {int error} "
     "(exit 1); what the tool printed before stays."},
    {Reader::IntDef, "integer with a default",
     "The integer rule; a text that it rejects reads as the default, and nothing is shown."},
    {Reader::Int64, "64-bit integer",
     "The integer rule with 64-bit limits (16 significant hexadecimal digits, decimal -9223372036854775808 to "
     "9223372036854775807); the low 32 bits of the value are used, so 4294967295, 0xFFFFFFFF and -1 are the same "
     "seed. A rejected text ends the run with the error {int error} (exit 1)."},
    {Reader::Decimal, "decimal number",
     "Leading spaces, an optional sign, digits with an optional decimal point and further digits (a digit or "
     "the point must stand there), an optional exponent (E or e, an optional sign, digits), then only spaces. "
     "The value is truncated toward zero and its low 32 bits used (0 outside the 64-bit range). A rejected text, "
     "0x10 for one, ends the run with the error {decimal error} (exit 1)."},
    {Reader::Hex, "hexadecimal seed",
     "A seed as the tools print it: hexadecimal digits (either case), with or without 0x, 0X, $, x or X "
     "before them, spaces around; at most 8 significant digits (leading zeros free), no sign: 5169, 0x5169 and "
     "$5169 are the same seed, and so are 00040343 and 40343. An empty field shows its range's box (or "
     "{blank seed}); any other rejected text ends the run with the error {hex error} (exit 1)."},
    {Reader::Text, "text",
     "The text as it stands, set with --set NAME=TEXT. In a filter, {any} matches any value and any other "
     "text must equal the derived text exactly."},
    {Reader::Index, "selected item",
     "The index of the selected item: --set NAME=TEXT with the exact text of an item selects that item; any other "
     "text leaves no item selected (index -1)."},
    {Reader::Checked, "check box", "Ticked or not: --check NAME ticks it, --uncheck NAME clears it."},
};

// A rule's text with the program's texts put in, in the current language.
std::string RuleBody(const RuleText& rule) {
  // The messages come from the functions that word them for the program, with TEXT in place of
  // what the user typed, so the help quotes the current wording. The rule's own prose is not
  // translated.
  const std::pair<std::string_view, std::string> texts[] = {
      {"{int error}", Quoted(WithFullStop(IntErrorMessage("TEXT")))},
      {"{decimal error}", Quoted(WithFullStop(FloatErrorMessage("TEXT")))},
      {"{hex error}", Quoted(WithFullStop(HexErrorMessage("TEXT")))},
      {"{blank seed}", Quoted(rng::Tr(kBlankSeedBox))},
      {"{any}", std::string(rng::Tr(rng::kAny))},
  };
  // A copy, since the rows of kRules are constant. Each mark is replaced wherever it occurs, and
  // the search goes on behind the inserted text so that it cannot loop on its own result.
  std::string out(rule.text);
  for (const auto& [mark, text] : texts)
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + text.size()))
      out.replace(at, mark.size(), text);
  return out;
}

// True when the tool has at least one field read by `reader`. Despite the name it serves any kind
// of reader, and ToolDoc asks it about text, item and check box readers too.
bool ReadsNumbers(const Tool& tool, Reader reader) {
  return std::any_of(tool.fields.begin(), tool.fields.end(), [&](const Field& r) { return r.reader == reader; });
}

std::string RangeText(const Field& field) {
  const Range& range = field.range;
  // INT32_MAX as the maximum stands for no upper limit, so only the lower one is printed. This
  // test comes before the one for hexadecimal fields, so such a range is given in decimal there
  // too.
  if (range.max == INT32_MAX) return "at least " + std::to_string(range.min);
  if (field.reader == Reader::Hex) {  // as the field reads it
    // Enough for the longest case: 16 digits, " to ", 16 digits and the final zero make 37. A
    // range from 0 to 65535 prints as "0 to FFFF".
    char text[40];
    std::snprintf(text, sizeof text, "%llX to %llX", static_cast<unsigned long long>(range.min),
                  static_cast<unsigned long long>(range.max));
    return text;
  }
  return std::to_string(range.min) + " to " + std::to_string(range.max);
}

// The files a tool names in the current language, each with what it holds where `about` is asked.
std::string FilesText(std::span<const OutputFile> files, bool about = true) {
  // With `about` false only the names are listed, which is the short form PrintUsage needs for its
  // table.
  std::string out;
  for (const OutputFile& file : files) {
    if (!out.empty()) out.append("; ");
    out.append(rng::Tr(file.name));
    if (about && !file.about.empty()) out.append(" (").append(Filled(file.about)).append(")");
  }
  return out;
}

// The window's tabs in their order, as roff text: "a", "b" and "c".
std::string TabList() {
  std::vector<std::string> tabs;
  for (const ControlSpec& row : ControlTable())
    if (row.kind == Kind::Tab) tabs.push_back("\\(lq" + Roff(CaptionText(row)) + "\\(rq");
  std::string out;
  // The separator depends on the position: nothing before the first, " and " before the last, a
  // comma otherwise. With a single tab the first test wins, so no "and" appears.
  for (size_t i = 0; i < tabs.size(); ++i) out += (i == 0 ? "" : i + 1 == tabs.size() ? " and " : ", ") + tabs[i];
  return out;
}

std::string Join(std::span<const std::string_view> names, std::string_view sep) {
  std::string out;
  for (std::string_view n : names) {
    if (!out.empty()) out.append(sep);
    out.append(n);
  }
  return out;
}

// Assembles the sections in print order: description, fields read, reading rules, outputs, exit
// status. They are derived from the tool's record, so a record that disagrees with its handler
// gives wrong help without any error.
Doc ToolDoc(const Tool& tool) {
  Doc doc;
  doc.synopsis = "rngcalc " + std::string(tool.name) + (tool.takesFiles ? " [options] [FILE...]" : " [options]");
  const ControlSpec* button = FindControl(tool.button);
  std::string about = Filled(tool.summary);
  // Summaries serve as table entries in PrintUsage and open a sentence here, hence the capital.
  // Only ASCII a to z is changed; a Japanese summary starts with a byte outside that range and
  // stays as it is.
  if (!about.empty() && about[0] >= 'a' && about[0] <= 'z') about[0] = static_cast<char>(about[0] - 'a' + 'A');
  about += ". Runs as the button " +
                      Quoted(button ? CaptionText(*button) : tool.button) + " (" + std::string(tool.button) +
                      ") on the \"" + TabOf(tool.button) + "\" tab would, on the controls' start-up values and the "
                      "options' settings.";
  // Mirrors RunTool, which drops the files on the form when some are given and otherwise clicks
  // the tool's button.
  if (tool.takesFiles)
    about += " With FILE arguments the files are dropped on the window instead, in the order given.";
  doc.blocks.push_back({"", about, {}});

  Block reads{"Reads, in this order", "", {}};
  // Keeps the order of the record's fields, which the heading promises to be the order of reading.
  // Reordering them in a record changes what the help claims.
  for (const Field& r : tool.fields) {
    const ControlSpec* row = FindControl(r.control);
    // A field whose control is not in the table is left out of this list, as there is no caption
    // or start-up value to show for it.
    if (!row) continue;
    std::string tag(r.control);
    // A check box carries its caption itself; other controls have theirs in a separate label row.
    const std::string label = row->kind == Kind::Check ? std::string(CaptionText(*row)) : LabelOf(r.control);
    if (!label.empty()) tag += " (" + label + ")";
    std::string text = ReaderSummary(r);
    // A note speaks of one box at most, so the span covers just `noteBox`. A second {box} in the
    // note would stay unfilled.
    if (!r.note.empty()) text += "; " + Filled(r.note, std::span(&r.noteBox, 1));
    // A range is mentioned only when it has a box, the message shown for a value outside it. The
    // exit status section below uses the same test.
    if (!r.range.box.empty())
      text += "; " + RangeText(r) + ", else the box " + Quoted(rng::Tr(r.range.box));
    text += "; " + StartUp(*row, r);
    // A combo whose list follows other settings (the "wild" tab's places) has no items of its own.
    if (row->kind == Kind::Combo && !row->items.empty()) text += "; " + ItemsText(*row);
    reads.items.push_back({tag, text + "."});
  }
  doc.blocks.push_back(std::move(reads));

  Block rules{"Reading rules", "", {}};
  // Rules come in the order of kRules, not of the fields, and once each, however many fields share
  // a reader.
  for (const RuleText& rule : kRules) {
    if (!ReadsNumbers(tool, rule.reader)) continue;
    std::string body = RuleBody(rule);
    const bool integer = rule.reader == Reader::Int || rule.reader == Reader::Int64;
    // One field of this reader for which ReadsFullWidth holds is enough to add the extra paragraph
    // to the rule. That is why the paragraph names the tabs it does not apply to.
    const bool newer = std::any_of(tool.fields.begin(), tool.fields.end(),
                                   [&](const Field& r) { return r.reader == rule.reader && ReadsFullWidth(r); });
    // TEXT, NAME and ITEMS are put where the real message shows the typed text, the field and its
    // items, so the reader sees the message's shape.
    if (newer && rule.reader == Reader::Index)
      body += " Outside the tabs \"list\", \"pid\" and \"gomi\", the item's text in either language selects it, "
              "with ASCII or full-width punctuation, either case and any blanks; a text that names no item gives " +
              Quoted(WithName(rng::Tr(kUnknownItemBox), "TEXT", std::array<std::string, 2>{"NAME", "ITEMS"})) +
              " where the item is used.";
    if (integer && newer)
      body += " Outside the tabs \"list\", \"pid\" and \"gomi\", full-width digits, signs and letters read as their "
              "ASCII forms, and an empty field shows its range's box, or else " +
              Quoted(WithName(rng::Tr(kBlankNumberBox), "NAME")) + " with the field's label for NAME.";
    rules.items.push_back({std::string(rule.name), body});
  }
  doc.blocks.push_back(std::move(rules));

  Block outputs{"Outputs", "", {}};
  // An empty `output` means that the tool prints no memo lines; the item is kept so that the
  // section says so.
  outputs.items.push_back({"stdout", tool.output.empty() ? std::string("no memo lines.")
                                                         : "the memo lines: " + Filled(tool.output) + "."});
  if (!tool.writes.empty())
    outputs.items.push_back({"fields", "then NAME=TEXT for each of these fields that the tool wrote: " +
                                           Join(tool.writes, ", ") + "."});
  // These lines appear only for tools with output files, and the stderr item below changes its
  // wording by the same test.
  if (!tool.files.empty())
    outputs.items.push_back({"files", "created anew in the current folder, code page 932 with CR LF line ends: " +
                                          FilesText(tool.files) + "."});
  outputs.items.push_back({"stderr", tool.files.empty()
                                         ? std::string("the text of every message box the window would show.")
                                         : std::string("the text of every message box the window would show, and "
                                                       "the first memo line that says an output file could not "
                                                       "be created or written.")});
  doc.blocks.push_back(std::move(outputs));

  Block exits{"Exit status", "", {}};
  exits.items.push_back({"0", "done."});
  // Collects the causes of exit code 1 that apply to this tool: rejected fields first, then
  // ranges, boxes and files.
  std::vector<std::string> why;
  if (ReadsNumbers(tool, Reader::Int) || ReadsNumbers(tool, Reader::Int64)) why.push_back("a field read as an integer holds no integer");
  if (ReadsNumbers(tool, Reader::Decimal)) why.push_back("a field read as a decimal number holds no number");
  if (ReadsNumbers(tool, Reader::Hex)) why.push_back("a field read as a hexadecimal seed holds none");
  for (const Field& r : tool.fields)
    if (!r.range.box.empty())
      why.push_back(std::string(r.control) + (r.range.max == INT32_MAX ? " below " + std::to_string(r.range.min)
                                                                        : " outside " + RangeText(r)));
  if (!tool.boxes.empty()) why.push_back(BoxesText(tool.boxes));
  if (!tool.files.empty()) why.push_back("an output file could not be created or written");
  std::string one = "the tool showed an error or a message box";
  // The first cause follows a colon and later ones a semicolon. With no cause collected, the
  // sentence ends after its general statement.
  for (size_t i = 0; i < why.size(); ++i) one += (i ? "; " : ": ") + why[i];
  exits.items.push_back({"1", one + "."});
  exits.items.push_back({"2", "usage error: unknown tool, control or option, or a control of the wrong kind."});
  // RunTool returns 128 plus the signal's number: SIGINT is 2 and gives 130, SIGTERM is 15 and
  // gives 143.
  if (tool.longRun)
    exits.items.push_back({"130, 143", "stopped by SIGINT or SIGTERM: the run ended as the window's " +
                                           std::string(rng::Tr("中断")) +
                                           " ends it, with whole lines in its files and the memo's stop line."});
  doc.blocks.push_back(std::move(exits));
  return doc;
}

}  // namespace

// The short description of how a field is read, used in the list of fields; kRules holds the long
// form. A new Reader value needs an entry in both.
std::string ReaderSummary(const Field& read) {
  const ControlSpec* row = FindControl(read.control);
  switch (read.reader) {
    case Reader::Int:
      return "integer";
    case Reader::IntDef:
      return "integer, " + std::to_string(read.def) + " when not an integer";
    case Reader::Int64:
      return "64-bit integer, low 32 bits used";
    case Reader::Decimal:
      return "decimal number, truncated, low 32 bits used";
    case Reader::Hex:
      return "hexadecimal seed, as printed (0x or $ may stand before it)";
    case Reader::Text:
      // The lookup can give null, and then the plain "text" is returned. The hint about matching
      // any value is added only when the combo really offers that item.
      return row && HasAnyItem(*row) ? "text (" + std::string(rng::Tr(rng::kAny)) + " = any)" : "text";
    case Reader::Index:
      return "selected item";
    case Reader::Checked:
      return "check box";
  }
  // Reached only with a value outside the cases above, which each return.
  return {};
}

// Also printed after a usage error, and embedded line by line in the manual page, so it has to
// stay plain text without roff markup.
void PrintUsage(std::ostream& out) {
  out << "usage: rngcalc                 open the window\n"
         "       rngcalc TOOL [--set NAME=TEXT]... [--check NAME]... [--uncheck NAME]... [--yes] [--] [FILE...]\n"
         "       rngcalc [TOOL] --help\n"
         "       rngcalc --man                the manual page, in roff\n"
         "Each takes --lang ja|en, before or after TOOL.\n"
         "\n"
         "Runs one tool as its button would, on the window's controls with their start-up values.\n"
         "  --set NAME=TEXT   set the text of an edit or combo (a combo item text also selects it)\n"
         "  --check NAME      tick a check box; --uncheck NAME clears it\n"
         "  --yes             answer OK to a confirmation (otherwise asked on stdin)\n"
         "  --lang ja|en      the language of every text shown and written: ja Japanese, en English;\n"
         "                    a combo's --set text is an item of that language (outside the tabs list,\n"
         "                    pid and gomi, of either). Without --lang, the environment variable\n"
         "                    RNGCALC_LANG (ja or en) chooses; else Japanese.\n"
         "Memo lines go to stdout, then NAME=TEXT for every field the tool wrote.\n"
         "Exit: 0 done, 1 the tool showed an error or a message box or could not write a file, 2 usage error.\n"
         "`rngcalc TOOL --help` lists the controls a tool reads, how and with which start-up texts,\n"
         "and what it writes.\n"
         "\n"
         "tools:\n";
  const auto row = [&out](std::string_view name, std::string_view text) {
    // Pads the name to 20 characters, so the texts start in one column: a name of 4 gets 16
    // blanks. The cap of 19 leaves at least one blank after a longer name and keeps the unsigned
    // subtraction from wrapping around.
    out << "  " << name << std::string(20 - std::min<size_t>(19, name.size()), ' ') << text << '\n';
  };
  for (const Tool* t : AllTools()) row(t->name, Filled(t->summary));
  out << "\nfiles, created anew in the current folder (code page 932, CR LF line ends):\n";
  for (const Tool* t : AllTools())
    if (!t->files.empty()) row(t->name, FilesText(t->files, false));
}

void PrintToolHelp(std::ostream& out, const Tool& tool) { RenderText(out, ToolDoc(tool)); }

// Writes roff source. The fixed parts carry their own markup and escapes and go out directly;
// texts taken from the records, the table or PrintUsage pass through Roff first.
void PrintManPage(std::ostream& out) {
  out << ".\\\" Generated by rngcalc --man from the program's own tool records.\n"
         ".TH RNGCALC 1 \"\" \"rngcalc\" \"User Commands\"\n"
         ".ad l\n"
         ".nh\n"
         ".SH NAME\n"
         "rngcalc \\- RNG calculator for the GBA and D/P creature games\n"
         ".SH SYNOPSIS\n"
         ".B rngcalc\n"
         ".br\n"
         ".B rngcalc\n"
         ".I TOOL\n"
         "[\\fB\\-\\-set\\fR \\fINAME\\fR=\\fITEXT\\fR]... [\\fB\\-\\-check\\fR \\fINAME\\fR]... "
         "[\\fB\\-\\-uncheck\\fR \\fINAME\\fR]... [\\fB\\-\\-yes\\fR] [\\fB\\-\\-\\fR] [\\fIFILE\\fR...]\n"
         ".br\n"
         ".B rngcalc\n"
         "[\\fITOOL\\fR] \\fB\\-\\-help\\fR\n"
         ".br\n"
         ".B rngcalc \\-\\-man\n"
         ".PP\n"
         "Each takes \\fB\\-\\-lang\\fR \\fBja\\fR|\\fBen\\fR, before or after \\fITOOL\\fR.\n"
         ".SH DESCRIPTION\n"
         "Without arguments rngcalc opens its window (the program rngcalc\\-window beside it), with the tabs "
      << TabList()
      << ". With a TOOL it runs that tool as its button would, "
         "on the window's controls with their start-up values, without opening a window.\n"
         ".PP\n"
         ".nf\n";
  // Captured first because each line needs escaping by itself: Roff guards only the start of its
  // input against being taken for a request. The lines stand between .nf and .fi, which keeps
  // their breaks and column alignment.
  std::ostringstream usage;
  PrintUsage(usage);
  std::string line;
  std::istringstream lines(usage.str());
  while (std::getline(lines, line)) out << Roff(line) << '\n';
  out << ".fi\n"
         ".SH TOOLS\n";
  // Each tool becomes a subsection with the same Doc that its --help prints.
  for (const Tool* t : AllTools()) {
    out << ".SS " << Roff(t->name) << '\n';
    RenderRoff(out, ToolDoc(*t));
  }
  out << ".SH FILES\n"
         "Output files are created anew in the current folder, in code page 932 with CR LF line ends; "
         "names with Japanese text are UTF\\-8 file names. Each tool above names the files it writes.\n"
         ".SH ENVIRONMENT\n"
         ".TP\n"
         ".B RNGCALC_LANG\n"
         "The language when no \\fB\\-\\-lang\\fR is given: \\fBja\\fR (Japanese) or \\fBen\\fR (English); "
         "Japanese when it is unset or empty. Another value is a usage error. The window uses it too when "
         "its settings hold no language.\n"
         ".SH EXIT STATUS\n"
         "0 done, 1 the tool showed an error or a message box or could not write a file, 2 usage error.\n";
}

}  // namespace app

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML 2.0, the vocabulary files of KWordQuiz and Parley:
//
//   <kvtml version="2.0">
//     <identifiers><identifier id="0">...</identifier>...</identifiers>
//     <entries>
//       <entry id="0">
//         <translation id="0"><text>question</text><comment>...</comment></translation>
//         <translation id="1"><text>answer</text></translation>
//       </entry>
//     </entries>
//     <lessons><container><name>...</name><entry id="0"/>...</container></lessons>
//   </kvtml>
//
// The reader streams the file through libxml2's text reader, so only the
// entry at hand is in memory; it takes the texts of two translations (and
// the question's comment) and nothing else. The file names no DTD that is
// ever fetched, and entities are not expanded.

#include <fcntl.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "interchange/ByteSource.h"
#include "interchange/DelimitedFields.h"
#include "interchange/Formats.h"
#include "text/Utf8.h"

namespace {

// libxml2 would print the failures it reports to us on standard error too.
void IgnoreMessage(void*, const char*, ...) {}
// Run on each open of a reader or writer; the generic error function silences what libxml2 would
// print outside the structured handler.
void StartLibxml() {
  xmlInitParser();
  xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
}

// libxml2's xmlChar is unsigned char, so its strings are cast to and from char.
const char* Chars(const xmlChar* S) { return reinterpret_cast<const char*>(S); }
const xmlChar* Xml(const char* S) { return reinterpret_cast<const xmlChar*>(S); }

class TKvtmlReader final : public TRecordReader {
 public:
  explicit TKvtmlReader(const TReadOptions& Options) : FOptions(Options) {}
  ~TKvtmlReader() override {
    if (FXml) xmlFreeTextReader(FXml);
  }
  bool Open(const std::string& FileName) override {
    if (!FSource.OpenFile(FileName)) return false;
    Start();
    return true;
  }
  void OpenBytes(std::string Bytes) override {
    FSource.OpenBytes(std::move(Bytes));
    Start();
  }
  int64_t Size() const override { return FSource.Size(); }

  // The parser and the entry state live in members, so each call resumes where the last one
  // stopped and returns at most one entry.
  TReadResult Read(TExchangeRecord& R) override {
    // Start could not create the parser.
    if (!FXml) return Malformed("the XML reader could not start", 1);
    for (;;) {
      const int r = xmlTextReaderRead(FXml);
      // Checked before the parser's result: a failed source read ends libxml2's input and would
      // otherwise be reported as broken XML.
      if (FSource.Failed()) return rrReadError;
      // FError holds the first error OnError kept; without one the message is generic.
      if (r < 0) return Malformed(FError.empty() ? "broken XML" : "XML error: " + FError, FErrorLine);
      // Input ended: after a KVTML root that is the plain end; without any root the file is no
      // KVTML.
      if (r == 0) return FRoot ? rrEnd : Malformed("not a KVTML 2.0 file", 1);
      const int depth = xmlTextReaderDepth(FXml);
      switch (xmlTextReaderNodeType(FXml)) {
        case XML_READER_TYPE_ELEMENT:
          if (const TReadResult e = StartElement(depth, R); e != rrEnd) return e;
          break;
        case XML_READER_TYPE_END_ELEMENT:
          if (EndElement(depth, R)) return rrRecord;
          break;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA:
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
          // Depth 5 is the text under a <text> or <comment> (kvtml 0, entries 1, entry 2,
          // translation 3, text 4). The room left caps each append: with 1000 bytes held, 24 of a
          // 100-byte chunk are added.
          if (FCollect && depth == 5) {
            const char* v = Chars(xmlTextReaderConstValue(FXml));
            if (v) FCollect->append(v, std::min(std::strlen(v), TDelimitedFields::FieldRoom - FCollect->size()));
          }
          break;
        default: break;
      }
    }
  }

 private:
  // libxml2's input callback: the bytes read, 0 at the end of the input.
  static int ReadBytes(void* Context, char* Buffer, int Len) {
    return static_cast<int>(static_cast<TKvtmlReader*>(Context)->FSource.Read(Buffer, static_cast<size_t>(Len)));
  }
  static void OnError(void* Context, xmlErrorPtr Error) {
    auto* self = static_cast<TKvtmlReader*>(Context);
    // Only the first error of level error or fatal is kept; warnings pass.
    if (!Error || !self->FError.empty() || Error->level < XML_ERR_ERROR) return;
    std::string m = Error->message ? Error->message : "broken XML";
    // Only the message's first line, with trailing blanks dropped.
    m = m.substr(0, m.find('\n'));
    while (!m.empty() && m.back() == ' ') m.pop_back();
    self->FError = m;
    self->FErrorLine = Error->line;
  }

  void Start() {
    StartLibxml();
    // An earlier parser is freed, so the reader can be opened again.
    if (FXml) xmlFreeTextReader(FXml);
    // XML_PARSE_NONET forbids network fetches, and XML_PARSE_NOCDATA hands CDATA over as text;
    // entity substitution is not among the options.
    FXml = xmlReaderForIO(ReadBytes, nullptr, this, nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA);
    if (FXml) xmlTextReaderSetStructuredErrorHandler(FXml, OnError, this);
  }

  TReadResult Malformed(const std::string& What, int64_t Line) {
    Problem = What;
    // Lines below 1 become 1, so a problem always has a line.
    ProblemLine = Line > 0 ? Line : 1;
    return rrMalformed;
  }

  int Attribute(const char* Name) {
    xmlChar* v = xmlTextReaderGetAttribute(FXml, Xml(Name));
    int id = -1;
    if (v) {
      const char* s = Chars(v);
      // The whole attribute must be a decimal int: "12" gives 12, while "1x", "+1" or a missing
      // attribute give -1.
      auto [p, ec] = std::from_chars(s, s + std::strlen(s), id);
      if (ec != std::errc() || *p != '\0') id = -1;
      xmlFree(v);
    }
    return id;
  }

  // The line where the node at hand begins (the parser may have read on).
  int64_t NodeLine() {
    const xmlNodePtr node = xmlTextReaderCurrentNode(FXml);
    // The node's own line when the parser has one, otherwise the parser's current line.
    return node ? xmlGetLineNo(node) : xmlTextReaderGetParserLineNumber(FXml);
  }

  // rrEnd when the element needs nothing more.
  TReadResult StartElement(int Depth, TExchangeRecord& R) {
    // The local name, so a namespace prefix does not matter.
    const std::string_view name = Chars(xmlTextReaderConstLocalName(FXml));
    const bool empty = xmlTextReaderIsEmptyElement(FXml) == 1;
    if (Depth == 0) {
      xmlChar* v = xmlTextReaderGetAttribute(FXml, Xml("version"));
      // Only the first character of the version is checked: "2.0" and "2.1" both pass, "1.0"
      // fails.
      const bool kvtml2 = name == "kvtml" && v && Chars(v)[0] == '2';
      if (v) xmlFree(v);
      if (!kvtml2) return Malformed("not a KVTML 2.0 file", NodeLine());
      FRoot = true;
    } else if (Depth == 1) {
      // Each depth-1 element sets the flag anew, so the <entry> references under <lessons> are
      // never taken for entries.
      FInEntries = name == "entries" && !empty;
    } else if (Depth == 2 && FInEntries && name == "entry") {
      FQuestion.clear();
      FAnswer.clear();
      FComment.clear();
      FEntryLine = NodeLine();
      FInEntry = !empty;
      // The reader reports no end element for an empty element, so the record is finished here.
      if (empty) {  // an entry without translations: a record without texts
        Finish(R);
        return rrRecord;
      }
    } else if (Depth == 3 && FInEntry && name == "translation") {
      // Attribute gives -1 for an id it cannot read, and -1 makes the translation's children
      // ignored.
      FTranslation = empty ? -1 : Attribute("id");
    } else if (Depth == 4 && FTranslation >= 0 && !empty) {
      if (name == "text" && FTranslation == FOptions.QuestionId) FCollect = &FQuestion;
      // When the question and answer ids are equal, the first line has set FCollect already, so
      // the text goes into FBoth and EndElement copies it into both.
      if (name == "text" && FTranslation == FOptions.AnswerId) FCollect = FCollect ? &FBoth : &FAnswer;
      // Only the question translation's comment is taken.
      if (name == "comment" && FTranslation == FOptions.QuestionId) FCollect = &FComment;
    }
    return rrEnd;
  }

  // True when an entry ended: R holds it.
  bool EndElement(int Depth, TExchangeRecord& R) {
    if (Depth == 4 && FCollect) {
      // FBoth is cleared after the copy, so it holds only the text of the one element.
      if (FCollect == &FBoth) FQuestion = FAnswer = FBoth;
      FBoth.clear();
      FCollect = nullptr;
    } else if (Depth == 3) {
      // Cleared at each translation's end, so no later element collects into the last
      // translation's texts.
      FTranslation = -1;
    } else if (Depth == 2 && FInEntry) {
      FInEntry = false;
      Finish(R);
      return true;
    } else if (Depth == 1) {
      FInEntries = false;
    }
    return false;
  }

  void Finish(TExchangeRecord& R) {
    R.Question = FQuestion;
    R.Answer = FAnswer;
    // Without comments R.Comment is left as the caller had it.
    if (FOptions.WithComments) R.Comment = FComment;
    R.Line = FEntryLine;
  }

  TReadOptions FOptions;
  // A raw source: libxml2 itself reads the byte-order mark and encoding declaration, so the bytes
  // must reach it unchanged.
  TByteSource FSource{false};
  xmlTextReaderPtr FXml = nullptr;
  std::string FError;
  int64_t FErrorLine = 0;
  bool FRoot = false, FInEntries = false, FInEntry = false;
  int FTranslation = -1;
  int64_t FEntryLine = 0;
  std::string FQuestion, FAnswer, FComment, FBoth;
  // Points at FQuestion, FAnswer, FComment or FBoth while a wanted element is open; null
  // otherwise.
  std::string* FCollect = nullptr;
};

// Text as XML can carry it: UTF-8 that is not valid, and characters XML 1.0
// does not allow (control characters other than tab and line ends), become
// U+FFFD.
std::string XmlSafe(std::string_view S) {
  std::string out;
  out.reserve(S.size());
  for (size_t i = 0; i < S.size();) {
    const auto b = static_cast<uint8_t>(S[i]);
    if (b < 0x80) {
      if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
        AppendUtf8(out, 0xFFFD);
      else
        out += static_cast<char>(b);
      ++i;
      continue;
    }
    // The lead byte gives the length: F0 to F4 four, E0 to EF three, C2 to DF two; 80 to C1 and F5
    // to FF give 0, which is invalid.
    const size_t len = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    uint32_t c = len == 4 ? b & 0x07u : len == 3 ? b & 0x0Fu : b & 0x1Fu;
    // The whole sequence must lie within S.
    bool ok = len > 0 && i + len <= S.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const auto cb = static_cast<uint8_t>(S[i + k]);
      ok = (cb & 0xC0) == 0x80;
      c = c << 6 | (cb & 0x3Fu);
    }
    // Rejects overlong three-byte forms, surrogates, U+FFFE and U+FFFF, overlong four-byte forms
    // and anything past U+10FFFF: ED A0 80 decodes to D800 and is replaced.
    ok = ok && !(len == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000) || c == 0xFFFE || c == 0xFFFF)) &&
         !(len == 4 && (c < 0x10000 || c > 0x10FFFF));
    if (ok) {
      out.append(S.substr(i, len));
      i += len;
    } else {
      AppendUtf8(out, 0xFFFD);
      // Only the lead byte is replaced and the next byte is looked at anew: C3 41 gives U+FFFD
      // then "A".
      ++i;
    }
  }
  return out;
}

class TKvtmlWriter final : public TRecordWriter {
 public:
  explicit TKvtmlWriter(const TWriteOptions& Options) : FOptions(Options) {}
  // Closing here still ends an open document with its closing tags.
  ~TKvtmlWriter() override { Close(); }

  bool Open(const std::string& FileName, const TExportHeader& Header) override {
    Close();
    FFailed = false;
    FCount = 0;
    StartLibxml();
    // O_TRUNC overwrites an existing file; the mode 0666 is narrowed by the umask.
    FFd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FFd < 0) return false;
    // Through CloseFile the output buffer closes the descriptor when the text writer is freed.
    xmlOutputBufferPtr out = xmlOutputBufferCreateIO(WriteBytes, CloseFile, this, nullptr);
    FXml = out ? xmlNewTextWriter(out) : nullptr;
    if (!FXml) {
      if (out) xmlOutputBufferClose(out);
      ::close(FFd);
      FFd = -1;
      return false;
    }
    FTitle = Header.Title;
    if (FTitle.empty()) {
      // The title defaults to the file name without folder and extension: "/tmp/words.kvtml" gives
      // "words", and a name without a slash or dot is kept whole.
      FTitle = FileName.substr(FileName.rfind('/') + 1);
      FTitle = FTitle.substr(0, FTitle.rfind('.'));
    }
    // The name's bytes need not be valid UTF-8, so they go through XmlSafe as well.
    FTitle = XmlSafe(FTitle);
    xmlTextWriterSetIndent(FXml, 1);
    xmlTextWriterSetIndentString(FXml, Xml(" "));
    // Check only records a failure in FFailed; the calls that follow still run and Open reports it
    // at the end.
    Check(xmlTextWriterStartDocument(FXml, "1.0", "UTF-8", nullptr));
    Check(xmlTextWriterWriteDTD(FXml, Xml("kvtml"), Xml("kvtml2.dtd"), Xml("http://edu.kde.org/kvtml/kvtml2.dtd"),
                                nullptr));
    Check(xmlTextWriterStartElement(FXml, Xml("kvtml")));
    Check(xmlTextWriterWriteAttribute(FXml, Xml("version"), Xml("2.0")));
    Check(xmlTextWriterStartElement(FXml, Xml("information")));
    Element("generator", "Lexidrill");
    Element("title", FTitle);
    if (!Header.Author.empty()) Element("author", XmlSafe(Header.Author));
    Check(xmlTextWriterEndElement(FXml));
    Check(xmlTextWriterStartElement(FXml, Xml("identifiers")));
    // Identifiers 0 and 1 match the ids of the two translations each entry gets.
    for (const char* id : {"0", "1"}) {
      Check(xmlTextWriterStartElement(FXml, Xml("identifier")));
      Check(xmlTextWriterWriteAttribute(FXml, Xml("id"), Xml(id)));
      Element("name", id[0] == '0' ? "Question" : "Answer");
      Element("locale", "");
      Check(xmlTextWriterEndElement(FXml));
    }
    Check(xmlTextWriterEndElement(FXml));
    // <entries> stays open: Write adds to it, Close ends it.
    Check(xmlTextWriterStartElement(FXml, Xml("entries")));
    return !FFailed;
  }

  bool Write(const TExchangeRecord& R) override {
    if (!FXml || FFailed) return false;
    Check(xmlTextWriterStartElement(FXml, Xml("entry")));
    // Entry ids count from 0 in write order; Close lists the same ids in the lesson.
    Check(xmlTextWriterWriteAttribute(FXml, Xml("id"), Xml(std::to_string(FCount).c_str())));
    for (int t = 0; t < 2; ++t) {
      Check(xmlTextWriterStartElement(FXml, Xml("translation")));
      Check(xmlTextWriterWriteAttribute(FXml, Xml("id"), Xml(t == 0 ? "0" : "1")));
      Element("text", XmlSafe(t == 0 ? R.Question : R.Answer));
      // The comment goes only with the question translation, where the reader looks for it.
      if (t == 0 && FOptions.WithComments && !R.Comment.empty()) Element("comment", XmlSafe(R.Comment));
      Check(xmlTextWriterEndElement(FXml));
    }
    Check(xmlTextWriterEndElement(FXml));
    ++FCount;
    return !FFailed;
  }

  bool Close() override {
    // Without an open document, as on a second Close, only the state of the last document is
    // returned.
    if (!FXml) return !FFailed;
    Check(xmlTextWriterEndElement(FXml));  // entries
    // KWordQuiz and Parley show the entries of lessons: all go into one.
    Check(xmlTextWriterStartElement(FXml, Xml("lessons")));
    Check(xmlTextWriterStartElement(FXml, Xml("container")));
    Element("name", FTitle);
    Element("inpractice", "true");
    // The loop stops at the first failure rather than writing on.
    for (int64_t i = 0; i < FCount && !FFailed; ++i) {
      Check(xmlTextWriterStartElement(FXml, Xml("entry")));
      Check(xmlTextWriterWriteAttribute(FXml, Xml("id"), Xml(std::to_string(i).c_str())));
      Check(xmlTextWriterEndElement(FXml));
    }
    Check(xmlTextWriterEndDocument(FXml));
    Check(xmlTextWriterFlush(FXml));
    // Freeing runs CloseFile, whose failure sets FFailed before the result is returned.
    xmlFreeTextWriter(FXml);  // closes the file
    FXml = nullptr;
    return !FFailed;
  }

 private:
  static int WriteBytes(void* Context, const char* Buffer, int Len) {
    auto* self = static_cast<TKvtmlWriter*>(Context);
    for (int done = 0; done < Len;) {
      // Short writes are continued and EINTR retried; a write of 0 bytes counts as failure so the
      // loop cannot spin.
      const ssize_t n = ::write(self->FFd, Buffer + done, static_cast<size_t>(Len - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        self->FFailed = true;
        return -1;
      }
      done += static_cast<int>(n);
    }
    return Len;
  }
  static int CloseFile(void* Context) {
    auto* self = static_cast<TKvtmlWriter*>(Context);
    if (self->FFd >= 0 && ::close(self->FFd) != 0) self->FFailed = true;
    self->FFd = -1;
    // Always 0 to libxml2; a failed close is reported through FFailed instead.
    return 0;
  }
  void Check(int Result) {
    // libxml2's text writer calls return a negative number on failure.
    if (Result < 0) FFailed = true;
  }
  void Element(const char* Name, const std::string& Text) {
    // The text goes as a C string and would end at a zero byte; XmlSafe turns zero bytes into
    // U+FFFD, so the texts passed through it arrive whole.
    Check(xmlTextWriterWriteElement(FXml, Xml(Name), Xml(Text.c_str())));
  }

  TWriteOptions FOptions;
  xmlTextWriterPtr FXml = nullptr;
  int FFd = -1;
  bool FFailed = false;
  int64_t FCount = 0;
  std::string FTitle;
};

}  // namespace

std::unique_ptr<TRecordReader> NewKvtmlReader(const TReadOptions& Options) {
  return std::make_unique<TKvtmlReader>(Options);
}
std::unique_ptr<TRecordWriter> NewKvtmlWriter(const TWriteOptions& Options) {
  return std::make_unique<TKvtmlWriter>(Options);
}

/*
 * Reads a font file whole and checks its tables before stb_truetype follows the offsets inside
 * them. The directory stage finds the tables, the header stage sets the glyph count and location
 * format, and the later stages build on both. The first failure ends the run, and its message goes
 * back to the caller through problem. Many checks mirror how the reader walks the data, so a
 * change of reader means going through them again.
 */
#include "platform/render/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform::FontFile {

namespace {

// Big-endian reads that give 0 past the end, as the guard band does for the glyph reader.
class Bytes {
 public:
  // Borrows the buffer without copying it, so the buffer must outlive this object.
  Bytes(const unsigned char* data, size_t size) : _data(data), _size(size) {}
  // Subtracting from _size instead of adding to at avoids wraparound: with size 100, at 96 allows
  // a count of 4 but not 5.
  bool Has(uint64_t at, uint64_t count) const { return at <= _size && count <= _size - at; }
  uint32_t U8(uint64_t at) const { return at < _size ? _data[at] : 0; }
  uint32_t U16(uint64_t at) const { return (U8(at) << 8) | U8(at + 1); }
  // The cast restores the sign: 0xFFFF reads as -1, which as a contour count marks a composite
  // glyph.
  int S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const { return (U16(at) << 16) | U16(at + 2); }

 private:
  const unsigned char* _data;
  size_t _size;
};

struct Table {
  uint64_t offset = 0, length = 0;
  bool found = false;
  uint64_t end() const { return offset + length; }
};

class Checker {
 public:
  Checker(const unsigned char* data, size_t size) : _bytes(data, size) {}

  // The order matters: && stops at the first failure, and each stage may use fields that an
  // earlier one has set and checked.
  bool Run() {
    return Directory() && Header() && Metrics() && GlyphLocations() && Outlines() && CharacterMap() &&
           KerningClasses();
  }
  const std::string& problem() const { return _problem; }

 private:
  // Returns false so that a check can record its reason and leave in one statement.
  bool Fail(std::string problem) {
    _problem = std::move(problem);
    return false;
  }

  bool Directory() {
    uint32_t version = _bytes.U32(0);
    // Fonts with CFF outlines start with a different tag and stop here, since the later stages
    // need glyf and loca.
    if (version != 0x00010000 && version != 0x74727565 /* "true" */)
      return Fail("not a TrueType font with glyph outlines");
    uint32_t count = _bytes.U16(4);
    // Sixteen bytes per record follow a 12-byte header, so 10 tables need 172 bytes.
    if (!_bytes.Has(12, 16ull * count)) return Fail("the table directory is cut off");
    for (uint32_t i = 0; i < count; ++i) {
      uint64_t record = 12 + 16ull * i;
      std::string tag;
      for (int c = 0; c < 4; ++c) tag += static_cast<char>(_bytes.U8(record + c));
      // A record holds tag, checksum, offset and length; the checksum is not looked at.
      Table table{_bytes.U32(record + 8), _bytes.U32(record + 12), true};
      // This covers tables nobody asked for as well, so one stray entry refuses the whole font.
      if (!_bytes.Has(table.offset, table.length)) return Fail("table " + tag + " lies outside the file");
      // The reader takes the first table of a name.
      for (const Wanted& wanted : WantedTables())
        if (tag == wanted.tag && !(this->*wanted.table).found) this->*wanted.table = table;
    }
    // Runs after the full pass because the directory may list the tables in any order.
    for (const Wanted& wanted : WantedTables())
      if (wanted.required && !(this->*wanted.table).found) return Fail(std::string("table ") + wanted.tag + " is missing");
    return true;
  }

  struct Wanted {
    const char* tag;
    // A pointer to member lets one list drive both the matching and the check for missing tables.
    Table Checker::*table;
    bool required;
  };
  static const std::array<Wanted, 8>& WantedTables() {
    static const std::array<Wanted, 8> tables = {{{"cmap", &Checker::_cmap, true},
                                                  {"head", &Checker::_head, true},
                                                  {"hhea", &Checker::_hhea, true},
                                                  {"hmtx", &Checker::_hmtx, true},
                                                  {"maxp", &Checker::_maxp, true},
                                                  {"loca", &Checker::_loca, true},
                                                  {"glyf", &Checker::_glyf, true},
                                                  {"GPOS", &Checker::_gpos, false}}};
    return tables;
  }

  bool Header() {
    // The last field of head read here is at offset 50; the full table is 54 bytes long.
    if (_head.length < 54) return Fail("table head is too short");
    uint32_t unitsPerEm = _bytes.U16(_head.offset + 18);
    // The em scale divides by this number, so zero must not get through.
    if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail("units per em out of range");
    uint32_t locaFormat = _bytes.U16(_head.offset + 50);
    if (locaFormat > 1) return Fail("unknown glyph location format");
    _longLoca = locaFormat == 1;
    if (_maxp.length < 6) return Fail("table maxp is too short");
    _glyphCount = _bytes.U16(_maxp.offset + 4);
    if (_glyphCount == 0) return Fail("no glyphs");
    return true;
  }

  bool Metrics() {
    if (_hhea.length < 36) return Fail("table hhea is too short");
    uint64_t longMetrics = _bytes.U16(_hhea.offset + 34);
    if (longMetrics == 0) return Fail("no horizontal metrics");
    // Glyphs beyond the long records store only a 2-byte bearing and share the last advance: 100
    // glyphs with 90 long records need 4 * 90 + 2 * 10 = 380 bytes.
    uint64_t shortMetrics = longMetrics < _glyphCount ? _glyphCount - longMetrics : 0;
    if (_hmtx.length < 4 * longMetrics + 2 * shortMetrics) return Fail("table hmtx is too short");
    return true;
  }

  uint64_t Location(uint32_t glyph) const {
    // The short format stores half the offset, so a stored 50 means byte 100.
    return _longLoca ? _bytes.U32(_loca.offset + 4ull * glyph) : 2ull * _bytes.U16(_loca.offset + 2ull * glyph);
  }

  bool GlyphLocations() {
    // There is one entry more than there are glyphs, marking the end of the last: 100 glyphs need
    // 404 bytes in the long format, 202 in the short.
    if (_loca.length < (_glyphCount + 1ull) * (_longLoca ? 4 : 2)) return Fail("table loca is too short");
    uint64_t previous = 0;
    for (uint32_t glyph = 0; glyph <= _glyphCount; ++glyph) {
      uint64_t at = Location(glyph);
      // Offsets may repeat, which means an empty glyph, but not fall; PartsOf relies on this when
      // it subtracts start from end.
      if (at < previous || at > _glyf.length) return Fail("glyph " + std::to_string(glyph) + " lies outside glyf");
      previous = at;
    }
    return true;
  }

  bool Outlines() {
    _parts.assign(_glyphCount, kUnknown);
    for (uint32_t glyph = 0; glyph < _glyphCount; ++glyph)
      if (!PartsOf(glyph, 0)) return false;
    return true;
  }

  // How many simple glyphs `glyph` draws, checking its outline on the way.
  bool PartsOf(uint32_t glyph, int depth) {
    // A glyph still marked as visiting is on the current recursion path, so meeting it again means
    // a cycle.
    if (_parts[glyph] == kVisiting) return Fail("composite glyph " + std::to_string(glyph) + " contains itself");
    // Parts shared by many glyphs are walked once; the stored count serves the rest.
    if (_parts[glyph] != kUnknown) return true;
    // Nested deeper than any real font; the reader recurses once per level.
    if (depth > 16) return Fail("composite glyphs nested too deep");
    uint64_t start = _glyf.offset + Location(glyph), end = _glyf.offset + Location(glyph + 1);
    if (start == end) {
      _parts[glyph] = 0;
      return true;
    }
    // Ten bytes hold the contour count and the four sides of the bounding box.
    if (end - start < 10) return Fail("glyph " + std::to_string(glyph) + " is cut off");
    int contours = _bytes.S16(start);
    if (contours >= 0) {
      _parts[glyph] = 1;
      return SimpleOutline(glyph, start, end, contours);
    }
    _parts[glyph] = kVisiting;
    int total = 0;
    uint64_t at = start + 10;
    for (bool more = true; more;) {
      if (at + 4 > end) return Fail("composite glyph " + std::to_string(glyph) + " is cut off");
      uint32_t flags = _bytes.U16(at);
      int part = _bytes.S16(at + 2);
      at += 4;
      // Parts placed by matching points are not supported by the reader.
      if (!(flags & 0x2)) return Fail("composite glyph " + std::to_string(glyph) + " places parts by points");
      if (part < 0 || static_cast<uint32_t>(part) >= _glyphCount)
        return Fail("composite glyph " + std::to_string(glyph) + " uses a glyph that does not exist");
      // Flag 0x1 means two 16-bit offsets, 4 bytes; without it they are two single bytes.
      at += (flags & 0x1) ? 4 : 2;
      // The transform is one scale, separate x and y scales, or a 2 by 2 matrix, at 2 bytes a
      // value.
      if (flags & 0x8)
        at += 2;
      else if (flags & 0x40)
        at += 4;
      else if (flags & 0x80)
        at += 8;
      if (at > end) return Fail("composite glyph " + std::to_string(glyph) + " is cut off");
      if (!PartsOf(static_cast<uint32_t>(part), depth + 1)) return false;
      // Counts multiply through nesting: using a part of 3 simple glyphs twice adds 6. The limit
      // below bounds the work one glyph can cause.
      total += _parts[part];
      if (total > kMaxGlyphParts) return Fail("composite glyph " + std::to_string(glyph) + " has too many parts");
      // Flag 0x20 says another part follows.
      more = flags & 0x20;
    }
    _parts[glyph] = total;
    return true;
  }

  bool SimpleOutline(uint32_t glyph, uint64_t start, uint64_t end, int contours) {
    auto cutOff = [&] { return Fail("glyph " + std::to_string(glyph) + " is cut off"); };
    uint64_t at = start + 10;
    // Needs 2 bytes per contour end plus 2 for the instruction length read below.
    if (at + 2ull * contours + 2 > end) return cutOff();
    // Contour ends must rise: the reader counts contours by meeting each end in turn.
    int64_t last = -1;
    for (int c = 0; c < contours; ++c) {
      int64_t point = _bytes.U16(at + 2ull * c);
      // Starting from -1 lets the first contour end at point 0. Ends 3, 7 pass, while 7, 7 fail.
      if (point <= last) return Fail("glyph " + std::to_string(glyph) + " has contours out of order");
      last = point;
    }
    at += 2ull * contours;
    at += 2 + _bytes.U16(at);  // instructions
    // Ends are point indices, so a last end of 7 means 8 points; with no contours this is 0.
    uint64_t points = static_cast<uint64_t>(last + 1);
    uint64_t coordinateBytes = 0;
    for (uint64_t p = 0; p < points;) {
      if (at >= end) return cutOff();
      uint32_t flag = _bytes.U8(at++);
      uint64_t repeat = 1;
      if (flag & 0x8) {
        // The byte after a repeating flag counts the extra points: a value of 3 makes the flag
        // cover four.
        if (at >= end) return cutOff();
        repeat += _bytes.U8(at++);
      }
      // A run longer than the points left is cut short, so p ends exactly at points and no surplus
      // coordinates are counted.
      if (repeat > points - p) repeat = points - p;
      // One byte if the short flag is set, none if the coordinate repeats the previous one,
      // otherwise two. The y flags work the same way.
      uint64_t x = (flag & 0x2) ? 1 : ((flag & 0x10) ? 0 : 2);
      uint64_t y = (flag & 0x4) ? 1 : ((flag & 0x20) ? 0 : 2);
      // Four points with no flags set take 4 * (2 + 2) = 16 bytes.
      coordinateBytes += repeat * (x + y);
      p += repeat;
    }
    if (at + coordinateBytes > end) return cutOff();
    return true;
  }

  // The subtable the reader picks: the last Unicode one.
  bool CharacterMap() {
    if (_cmap.length < 4) return Fail("table cmap is too short");
    uint32_t count = _bytes.U16(_cmap.offset + 2);
    if (4 + 8ull * count > _cmap.length) return Fail("table cmap is cut off");
    std::optional<uint64_t> chosen;
    for (uint32_t i = 0; i < count; ++i) {
      uint64_t record = _cmap.offset + 4 + 8ull * i;
      uint32_t platformId = _bytes.U16(record), encoding = _bytes.U16(record + 2);
      // Later matches overwrite earlier ones, so the last suitable record wins, as it does in the
      // reader.
      if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10))) chosen = _bytes.U32(record + 4);
    }
    if (!chosen) return Fail("no Unicode character map");
    if (*chosen + 4 > _cmap.length) return Fail("the character map lies outside cmap");
    uint64_t map = _cmap.offset + *chosen;
    uint32_t format = _bytes.U16(map);
    switch (format) {
      case 0:
      case 4:
      case 6: return true;  // 16-bit sizes: the guard band covers them
      case 12:
      case 13:
        // A 16-byte header is followed by 12-byte groups, with their number at offset 12: 100
        // groups need 1216 bytes.
        if (!_bytes.Has(map, 16 + 12ull * _bytes.U32(map + 12))) return Fail("the character map is cut off");
        return true;
      default: return Fail("character map format " + std::to_string(format) + " is not supported");
    }
  }

  // Class-based pair kerning multiplies two 16-bit counts: the only GPOS reach past the guard band.
  bool KerningClasses() {
    if (!_gpos.found) return true;
    uint64_t gpos = _gpos.offset;
    if (_bytes.U16(gpos) != 1 || _bytes.U16(gpos + 2) != 0) return true;  // the reader skips it
    uint64_t lookups = gpos + _bytes.U16(gpos + 8);
    uint32_t lookupCount = _bytes.U16(lookups);
    for (uint32_t i = 0; i < lookupCount; ++i) {
      uint64_t lookup = lookups + _bytes.U16(lookups + 2 + 2ull * i);
      // Lookup type 2 is pair adjustment, the type that carries kerning; other types are passed
      // over.
      if (_bytes.U16(lookup) != 2) continue;
      uint32_t subtables = _bytes.U16(lookup + 4);
      for (uint32_t s = 0; s < subtables; ++s) {
        uint64_t table = lookup + _bytes.U16(lookup + 6 + 2ull * s);
        // Format 2 is the class-based layout; the other one lists single pairs and has no such
        // product.
        if (_bytes.U16(table) != 2) continue;
        // Computed in 64 bits because the doubled product can exceed 32. 200 by 300 classes need
        // 16 + 120000 bytes.
        uint64_t classes = uint64_t{_bytes.U16(table + 12)} * _bytes.U16(table + 14);
        if (!_bytes.Has(table, 16 + 2 * classes)) return Fail("a kerning class table lies outside the file");
      }
    }
    return true;
  }

  // Both marks are negative, so neither can be mistaken for a real count, which starts at 0 for an
  // empty glyph.
  static constexpr int kUnknown = -1, kVisiting = -2;
  Bytes _bytes;
  Table _cmap, _head, _hhea, _hmtx, _maxp, _loca, _glyf, _gpos;
  uint32_t _glyphCount = 0;
  bool _longLoca = false;
  std::vector<int> _parts;
  std::string _problem;
};

}  // namespace

std::vector<unsigned char> Read(const std::string& path, std::string* problem) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *problem = errno == ENOENT ? "not found" : std::strerror(errno);
    return {};
  }
  std::vector<unsigned char> data;
  struct stat info {};
  // Querying the open descriptor instead of the path describes the very file being read. Only a
  // regular file has a size that says how many bytes to expect.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *problem = "not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > kMaxBytes) {
    *problem = "larger than " + std::to_string(kMaxBytes >> 20) + " MB";
  } else {
    // Room for the guard the reader appends, so the file is not copied again to add it.
    data.reserve(static_cast<size_t>(info.st_size) + kGuardBytes);
    data.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    // read may return less than asked, so it repeats until the buffer is full. An interrupted call
    // is retried; an error or early end of file leaves done short.
    while (done < data.size()) {
      ssize_t n = ::read(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (done != data.size()) {
      *problem = "could not be read whole";
      // A partial file is dropped, so the caller gets either all the bytes or none with a problem
      // set.
      data.clear();
    }
  }
  ::close(fd);
  return data;
}

// problem is written only on failure, so a caller can start with an empty string and test it
// afterwards, as Font::FromData does. size must leave out the guard bytes, or padding would count
// as font data.
bool Check(const unsigned char* data, size_t size, std::string* problem) {
  Checker checker(data, size);
  if (checker.Run()) return true;
  *problem = checker.problem();
  return false;
}

}  // namespace platform::FontFile

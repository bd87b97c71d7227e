/*
 * Loads font files through SDL_ttf, measures characters, and renders glyphs into the shared atlas
 * on demand. Measuring and rendering both go through FaceAt, which picks the face and opens its
 * file on first need, and then Face::Use, which sets size, style and outline before SDL_ttf is
 * asked for anything. Advances and pictures share one cache, told apart by a bit in the key, so
 * pictures can be dropped when the atlas starts over while advances survive. Line metrics are
 * cached inside each face and disappear when that face is replaced.
 */
#include "engine/text/fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/file_system.h"

namespace engine::text {

struct Fonts::Face {
    // Empty when no default font file was found; FaceAt then reports the missing font instead of
    // trying to open it.
    std::string file;
    TTF_Font* font = nullptr;
    bool complained = false;
    // The state last given to SDL_ttf. The -1 values match no real style or outline, so the first
    // Use sets both.
    int px = 0, style = -1, outline = -1;
    std::map<int, std::pair<float, float>> lines;  // pixel size -> line height, ascent
    // The file's bytes, which the font reads from: it goes back to its tables for every new glyph and
    // size, and from the file each of those reads was a seek and a read call.
    std::string bytes;

    // The font is closed in the destructor body, before `bytes` is destroyed, because it reads
    // from that memory until then.
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
    // Opens `file` from memory at 32 px; false, with the reason in `why`, when it cannot.
    bool Open(std::string& why) {
        try {
            std::optional<std::string> read = storage::RealFileSystem()->Read(file);
            if (!read || read->empty()) {
                why = "the file is empty or missing";
                return false;
            }
            bytes = std::move(*read);
        } catch (const IoError& e) {
            why = e.what();
            return false;
        }
        // The stream points into `bytes` without copying, so the string must stay unchanged while
        // the font is open. The 1 passed to TTF_OpenFontRW hands the stream over to SDL_ttf, which
        // closes it even when opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        font = rw ? TTF_OpenFontRW(rw, 1, 32) : nullptr;
        if (!font) {
            why = TTF_GetError();
            bytes.clear();
            return false;
        }
        px = 32;
        return true;
    }
    // Puts the font in the state asked for; SDL_ttf keeps one size, style and outline at a time.
    bool Use(int size, bool bold, int outlinePx) {
        if (!font) return false;
        if (px != size) {
            TTF_SetFontSize(font, size);
            px = size;
        }
        int s = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
        if (style != s) {
            TTF_SetFontStyle(font, s);
            style = s;
        }
        if (outline != outlinePx) {
            TTF_SetFontOutline(font, outlinePx);
            outline = outlinePx;
        }
        return true;
    }
};

const std::vector<std::string>& Fonts::DefaultFontFiles() {
    static const std::vector<std::string> files = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return files;
}

// Only records which file the default face will use; FaceAt opens it later. Face 0 is added even
// when nothing was found, so falling back to index 0 is valid from here on.
Fonts::Fonts() {
    if (TTF_Init() != 0) log::Error("cannot start the font renderer: {}", TTF_GetError());
    auto face = std::make_unique<Face>();
    for (const auto& f : DefaultFontFiles())
        if (std::filesystem::exists(f)) {
            face->file = f;
            break;
        }
    faces_.push_back(std::move(face));
    names_["default"] = 0;
}

// Faces are cleared by hand because members are destroyed after this body, and fonts have to be
// closed before TTF_Quit.
Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

int Fonts::AddFace(const std::string& name, const std::string& file) {
    auto face = std::make_unique<Face>();
    face->file = file;
    // Opened before any member changes, so a throw leaves the previous face of that name in use.
    if (std::string why; !face->Open(why)) throw IoError("cannot open font " + file + ": " + why);
    auto it = names_.find(name);
    // A known name keeps its number, so "default" replaces face 0. A new name takes the next
    // index: with two faces stored it becomes 2 and is appended.
    int id = it != names_.end() ? it->second : static_cast<int>(faces_.size());
    if (id < static_cast<int>(faces_.size()))
        faces_[id] = std::move(face);
    else
        faces_.push_back(std::move(face));
    names_[name] = id;
    // Anything measured or rendered with the old file is stale.
    std::erase_if(glyphs_, [id](const auto& kv) { return static_cast<int>(kv.first >> 40) == id; });
    return id;
}

int Fonts::FaceId(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? 0 : it->second;
}

bool Fonts::hasDefaultFace() const {
    return !faces_[0]->file.empty();
}

// Numbers out of range fall back to face 0. `complained` is set before the attempt, so a face that
// fails is tried and logged once, not for every glyph; callers must handle a null `font`.
Fonts::Face& Fonts::FaceAt(int face) {
    Face& f = *faces_.at(face >= 0 && face < static_cast<int>(faces_.size()) ? face : 0);
    if (!f.font && !f.complained) {
        f.complained = true;
        if (f.file.empty()) {
            log::Error("no font found: text will not show (looked in {} places)", DefaultFontFiles().size());
        } else if (std::string why; !f.Open(why)) {
            log::Error("cannot open font {}: {}", f.file, why);
        }
    }
    return f;
}

namespace {

// face 8 bits, size 12, bold 1, outline 6, character 21, kind 1 (advance or picture)
std::uint64_t Key(int face, int px, bool bold, int outline, char32_t ch, bool picture) {
    return (static_cast<std::uint64_t>(face & 0xff) << 40) | (static_cast<std::uint64_t>(px & 0xfff) << 28) |
           (static_cast<std::uint64_t>(bold) << 27) | (static_cast<std::uint64_t>(outline & 0x3f) << 21) |
           (static_cast<std::uint64_t>(ch & 0x1fffff)) | (static_cast<std::uint64_t>(picture) << 48);
}

}  // namespace

float Fonts::Advance(int face, int pixelSize, bool bold, char32_t ch) {
    auto key = Key(face, pixelSize, bold, 0, ch, false);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    Face& f = FaceAt(face);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // Measured without an outline, so outlined and plain text advance equally. With no font, `adv`
    // stays 0.
    if (f.Use(pixelSize, bold, 0)) TTF_GlyphMetrics32(f.font, ch, &minx, &maxx, &miny, &maxy, &adv);
    glyphs_[key].advance = static_cast<float>(adv);
    return static_cast<float>(adv);
}

float Fonts::LineHeight(int face, int pixelSize) {
    Face& f = FaceAt(face);
    // Without a font the pixel size stands in, so lines still have a height.
    if (!f.font) return static_cast<float>(pixelSize);
    auto it = f.lines.find(pixelSize);
    if (it == f.lines.end()) {
        f.Use(pixelSize, false, 0);
        it = f.lines
                 .emplace(pixelSize, std::pair{static_cast<float>(TTF_FontLineSkip(f.font)),
                                               static_cast<float>(TTF_FontAscent(f.font))})
                 .first;
    }
    return it->second.first;
}

float Fonts::Ascent(int face, int pixelSize) {
    // Called first to fill the `lines` entry; otherwise the lookup below would insert zeros, which
    // LineHeight would later return as real metrics.
    LineHeight(face, pixelSize);
    Face& f = FaceAt(face);
    return f.font ? f.lines[pixelSize].second : static_cast<float>(pixelSize);
}

// The returned reference lasts until its entry is erased, which a later call can do when the atlas
// starts over, so copy the glyph to keep it.
const Glyph& Fonts::GetGlyph(int face, int pixelSize, bool bold, int outline, char32_t ch) {
    if (glyph_generation_ != atlas_.generation()) {  // the atlas started over: pictures are gone
        std::erase_if(glyphs_, [](const auto& kv) { return (kv.first >> 48) & 1; });
        glyph_generation_ = atlas_.generation();
    }
    auto key = Key(face, pixelSize, bold, outline, ch, true);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    g.advance = Advance(face, pixelSize, bold, ch);
    Face& f = FaceAt(face);
    SDL_Surface* rendered = nullptr;
    if (f.Use(pixelSize, bold, outline))
        rendered = TTF_RenderGlyph32_Blended(f.font, ch, SDL_Color{255, 255, 255, 255});
    // RGBA32 fixes the byte order in memory, which is why alpha is at byte 3 of each pixel on any
    // platform.
    SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (s) {
        // Keep only the covered part of the picture, remembering where it sat.
        SDL_LockSurface(s);
        auto alphaAt = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
        };
        // The box starts inside out, so a picture with no covered pixel leaves x1 at -1 and fails
        // the test below. A space thus keeps an empty rectangle and takes no atlas room. Covered
        // columns 2 to 9 give a width of 8.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = alphaAt(x0 + x, y0 + y);
            // Add may restart the atlas, so the generation is compared around the call. Older
            // pictures are erased before this glyph is stored, and it survives with a valid
            // rectangle.
            std::uint64_t gen = atlas_.generation();
            g.rect = atlas_.Add(w, h, alpha.data());
            if (gen != atlas_.generation()) {  // started over while adding: only this glyph is left
                std::erase_if(glyphs_, [](const auto& kv) { return (kv.first >> 48) & 1; });
                glyph_generation_ = atlas_.generation();
            }
            // An outlined picture reaches `outline` pixels beyond the glyph on every side.
            g.offset = {x0 - outline, y0 - outline};
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    ++rendered_;
    // Blank and failed glyphs are stored as well, so they are not rendered again on each request.
    return glyphs_[key] = g;
}

}  // namespace engine::text

/*
 * Fills a triangle in software, into the colour and depth rows of a frame buffer. fillTriangle
 * snaps the corners to a sub-pixel integer grid, turns the sides into edge functions and the
 * attributes into planes, then solves the edges on each row for one run of pixels. shadeSpan
 * writes that run's colours into per-thread scratch buffers, and writeSpan applies discards, the
 * depth test and the blend to the target. Geometry has y pointing up while buffer rows run from
 * the top, so the row is flipped just before writing.
 */
#include "engine/render/Raster.h"

#include "engine/render/FragmentProgram.h"
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace raster {
namespace {

using i64 = long long;
using Shading = GLProgram::Shading;

// Sub-pixel steps in one pixel. Pixel centres sit at kHalfSub past a multiple of kSub, so they are
// exact integers too.
constexpr int kSub = 1 << kSubPixelBits;
constexpr int kHalfSub = kSub / 2;
// Texture coordinates step in 16.16 fixed point along a span.
constexpr int kTexShift = 16;
constexpr i64 kTexOne = i64(1) << kTexShift;
// How close a gradient must be to 1:1 (and an offset to whole texels) for the exact copy.
constexpr double kExactSlack = 1e-4;

// round(v / 255) for 0 <= v <= 255 * 255.
inline int div255(int v) {
    // Avoids a division: for 10000, adding 128 gives 10128, plus its own high byte 39 is 10167,
    // and shifting by 8 leaves 39, the rounded value of 39.2.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// Plain division truncates towards zero, which is wrong for edges left of or below the origin:
// floorDiv(-7, 4) is -2, not -1.
inline i64 floorDiv(i64 n, i64 d) { return n >= 0 ? n / d : -((-n + d - 1) / d); } // d > 0
inline i64 ceilDiv(i64 n, i64 d) { return -floorDiv(-n, d); }

// Takes values on the 0 to 255 scale and rounds to nearest after clamping.
inline uint8_t clampByte(float v) { return v <= 0.f ? 0 : v >= 255.f ? 255 : static_cast<uint8_t>(v + 0.5f); }

// One attribute as a plane over target space: value = at0 + dx * (x - x0) + dy * (y - y0).
struct Plane {
    double at0 = 0, dx = 0, dy = 0;
};

// Inside lies where e + bias > 0 for a counter-clockwise triangle. As e is an integer, a bias of 1
// turns the test into e >= 0.
struct Edge {
    i64 a = 0, b = 0, c = 0; // e(px, py) = a * px + b * py + c, in sub-pixel units
    i64 bias = 0;            // 1 where the edge owns the pixel centres on it (top-left)
};

// Span buffers reused between draws: no allocation per pixel or per span.
struct Scratch {
    std::vector<uint8_t> color;
    std::vector<uint8_t> keep;
    // Buffers grow and never shrink, and old contents remain. That is fine because shadeSpan
    // rewrites the colours it returns, and keep is read only when it reports possible discards.
    void ensure(size_t n) {
        if (color.size() < n * 4) color.resize(n * 4);
        if (keep.size() < n) keep.resize(n);
    }
};

Scratch& scratch() {
    // Separate threads don't share a buffer, but draws on one thread do. A fragment program that
    // drew from inside shade() would overwrite the span being shaded.
    thread_local Scratch s;
    return s;
}

// The two common alpha blends get packed paths that handle two channels at a time; other factor
// pairs go channel by channel.
enum class BlendMode { Premultiplied, Straight, Factors };

// The factor of one channel (c: 0..2 colour, 3 alpha) for the source or destination.
inline int factor(unsigned f, const uint8_t* s, const uint8_t* d, int c) {
    switch (f) {
    case GL_ZERO: return 0;
    case GL_ONE: return 255;
    case GL_SRC_COLOR: return s[c];
    case GL_ONE_MINUS_SRC_COLOR: return 255 - s[c];
    case GL_SRC_ALPHA: return s[3];
    case GL_ONE_MINUS_SRC_ALPHA: return 255 - s[3];
    case GL_DST_ALPHA: return d[3];
    case GL_ONE_MINUS_DST_ALPHA: return 255 - d[3];
    case GL_DST_COLOR: return d[c];
    case GL_ONE_MINUS_DST_COLOR: return 255 - d[c];
    // Valid factors are 0 to 255, so -1 can't be mistaken for one; blendFactors replaces it.
    default: return -1;
    }
}

inline void blendFactors(const uint8_t* s, uint8_t* d, unsigned src, unsigned dst) {
    int out[4];
    for (int c = 0; c < 4; ++c) {
        int fs = factor(src, s, d, c);
        int fd = factor(dst, s, d, c);
        // A factor GL does not have blends as the default pair does.
        if (fs < 0) fs = 255;
        if (fd < 0) fd = 255 - s[3];
        // Rounds to nearest and may exceed a byte: 200 + 100 with both factors at 255 gives 300,
        // held at 255 below.
        const int v = (s[c] * fs + d[c] * fd + 127) / 255;
        out[c] = v > 255 ? 255 : v;
    }
    for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(out[c]);
}

// Pixels as 32-bit words hold r, g, b, a in memory order (little-endian: a in the top byte), so
// that two channels at a time ride in the 0x00FF00FF lanes.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the rasterizer's packed pixels assume a little-endian machine"
#endif
// Each channel gets 16 bits to itself, enough for a product of two bytes without spilling into its
// neighbour.
constexpr uint32_t kLanes = 0x00FF00FFu;

inline uint32_t load32(const uint8_t* p) {
    // memcpy reads the word without alignment or aliasing trouble.
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// round(lane / 255) of both lanes, each at most 255 * 255 + 127.
inline uint32_t reduceLanes(uint32_t t) {
    // The same rounding as div255, done on both lanes at once. The largest lane, 65152, grows to
    // 65280 and then to 65535, so no carry reaches the other lane.
    t += 0x00800080u;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}
inline uint32_t scalePixel(uint32_t p, uint32_t f) {
    // Green and alpha are shifted down into the lanes for the multiplication and back up
    // afterwards. f runs from 0 to 255.
    return reduceLanes((p & kLanes) * f) | (reduceLanes(((p >> 8) & kLanes) * f) << 8);
}
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t rb = (a & kLanes) + (b & kLanes);
    uint32_t ag = ((a >> 8) & kLanes) + ((b >> 8) & kLanes);
    // Bit 8 of a lane marks overflow, and subtracting it shifted by 8 makes a mask of 0xFF. 200 +
    // 100 = 0x12C becomes 0x1FF, which masks to 255.
    uint32_t over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & kLanes;
    over = ag & 0x01000100u;
    ag = (ag | (over - (over >> 8))) & kLanes;
    return rb | (ag << 8);
}

// {ONE, ONE_MINUS_SRC_ALPHA}: premultiplied source over the destination.
inline uint32_t overPremultiplied(uint32_t s, uint32_t d) {
    const uint32_t sa = s >> 24;
    if (sa == 255) return s;
    // The sum must saturate, since colour channels larger than their alpha can push it past 255.
    // With alpha 0 the destination is kept whole and the colour is simply added.
    return addSaturated(s, scalePixel(d, 255 - sa));
}
// {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}: straight source over the destination.
inline uint32_t overStraight(uint32_t s, uint32_t d) {
    const uint32_t sa = s >> 24, inv = 255 - sa;
    if (sa == 255) return s;
    // The weights add up to 255, so a lane stays within 255 * 255. Alpha is blended by the same
    // factors as colour: 128 over an opaque 255 leaves 191.
    return reduceLanes((s & kLanes) * sa + (d & kLanes) * inv) |
           (reduceLanes(((s >> 8) & kLanes) * sa + ((d >> 8) & kLanes) * inv) << 8);
}

// a + (b - a) * f / 256 per channel, f in 0..256.
inline uint32_t lerpPixel(uint32_t a, uint32_t b, uint32_t f) {
    // Weights add up to 256, so a lane peaks at 65408 and doesn't overflow. With f = 0 the result
    // is exactly a.
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f + 0x00800080u) >> 8) & kLanes;
    // Green and alpha come out in the high byte of their lanes, which is already their place in
    // the pixel, so they are masked and not shifted.
    const uint32_t ag = (((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f + 0x00800080u) & ~kLanes;
    return rb | ag;
}

// Needs n of at least 1; fillTriangle rejects textures without width or height.
inline i64 clampIndex(i64 i, i64 n) { return i < 0 ? 0 : i >= n ? n - 1 : i; }

// Bilinear sample with clamp to edge; u, v in 16.16 texels, already moved half a texel back.
inline uint32_t sampleBilinear(const TexturePixels& t, i64 u, i64 v) {
    // The shift rounds down for negative positions too: -0.25 texels gives index -1 with weight
    // 192, and both neighbours then clamp to texel 0.
    const i64 x0 = u >> kTexShift, y0 = v >> kTexShift;
    const uint32_t fx = static_cast<uint32_t>((u >> (kTexShift - 8)) & 255);
    const uint32_t fy = static_cast<uint32_t>((v >> (kTexShift - 8)) & 255);
    const i64 cx0 = clampIndex(x0, t.width), cx1 = clampIndex(x0 + 1, t.width);
    const uint8_t* r0 = t.rgba.data() + static_cast<size_t>(clampIndex(y0, t.height) * t.width) * 4;
    const uint8_t* r1 = t.rgba.data() + static_cast<size_t>(clampIndex(y0 + 1, t.height) * t.width) * 4;
    const uint32_t top = lerpPixel(load32(r0 + cx0 * 4), load32(r0 + cx1 * 4), fx);
    const uint32_t bottom = lerpPixel(load32(r1 + cx0 * 4), load32(r1 + cx1 * 4), fx);
    return lerpPixel(top, bottom, fy);
}

// A span whose texture row does not change along it (no rotation): the two rows and their weight
// are found once.
inline void sampleRowBilinear(const TexturePixels& t, i64 u, i64 du, i64 v, int n, uint8_t* out) {
    const i64 y0 = v >> kTexShift;
    const uint32_t fy = static_cast<uint32_t>((v >> (kTexShift - 8)) & 255);
    const uint8_t* r0 = t.rgba.data() + static_cast<size_t>(clampIndex(y0, t.height) * t.width) * 4;
    const uint8_t* r1 = t.rgba.data() + static_cast<size_t>(clampIndex(y0 + 1, t.height) * t.width) * 4;
    for (int i = 0; i < n; ++i, u += du) {
        const i64 x0 = u >> kTexShift;
        const uint32_t fx = static_cast<uint32_t>((u >> (kTexShift - 8)) & 255);
        const i64 cx0 = clampIndex(x0, t.width) * 4, cx1 = clampIndex(x0 + 1, t.width) * 4;
        const uint32_t top = lerpPixel(load32(r0 + cx0), load32(r0 + cx1), fx);
        // With no vertical weight the second row would not change the result, so its reads are
        // skipped. This is the usual case for pictures lying on whole rows.
        const uint32_t bottom = fy ? lerpPixel(load32(r1 + cx0), load32(r1 + cx1), fx) : top;
        store32(out + i * 4, fy ? lerpPixel(top, bottom, fy) : top);
    }
}

// What shadeSpan needs to know of a triangle, worked out once and the same for its rows. The u and
// v planes are filled in only when there is a texture.
struct Triangle {
    Plane u, v, r, g, b, a;
    bool constantColor = false;
    uint8_t color[4] = {255, 255, 255, 255};
    bool exactTexels = false;
    i64 texelX0 = 0, texelY0 = 0; // exact copy: texel (x + texelX0, texelY0 - y - 1) for pixel (x, y)
    double ox = 0, oy = 0;        // where the planes are anchored
};

Plane planeOf(const Vertex& p0, const Vertex& p1, const Vertex& p2, float Vertex::*field) {
    // Solves for the two slopes from the rises towards p1 and p2. With p0 = (0,0), p1 = (10,0), p2
    // = (0,10) and values 0, 10, 0, det is 100, dx is 1 and dy is 0.
    const double x1 = double(p1.x) - p0.x, y1 = double(p1.y) - p0.y;
    const double x2 = double(p2.x) - p0.x, y2 = double(p2.y) - p0.y;
    const double det = x1 * y2 - x2 * y1;
    const double a1 = double(p1.*field) - p0.*field, a2 = double(p2.*field) - p0.*field;
    Plane pl;
    pl.at0 = p0.*field;
    // The area check in fillTriangle uses snapped corners, so corners that are exactly in line
    // before snapping can still arrive here. The plane then stays flat at p0's value.
    if (det != 0) {
        pl.dx = (a1 * y2 - a2 * y1) / det;
        pl.dy = (a2 * x1 - a1 * x2) / det;
    }
    return pl;
}

inline double at(const Plane& p, const Triangle& t, double x, double y) {
    return p.at0 + p.dx * (x - t.ox) + p.dy * (y - t.oy);
}

// Colour (and texel) of `n` pixels from x0 on the row whose centre is py, shaded; keep[i] = 0
// where a fragment is discarded. Returns whether any may be discarded.
bool shadeSpan(const DrawState& s, Shading shading, const Triangle& t, int x0, int y, int n, uint8_t* out,
               uint8_t* keep) {
    // Attributes are taken at pixel centres, the same points the edge test uses.
    const double px = x0 + 0.5, py = y + 0.5;
    const bool textured = s.texture != nullptr;
    if (textured) {
        const TexturePixels& tex = *s.texture;
        if (t.exactTexels) {
            // Texture rows run down while y runs up. With texelY0 = 16, pixel row 0 reads texel
            // row 15 and pixel row 15 reads texel row 0.
            const i64 ty = std::min<i64>(std::max<i64>(t.texelY0 - y - 1, 0), tex.height - 1);
            const uint8_t* row = tex.rgba.data() + static_cast<size_t>(ty * tex.width) * 4;
            i64 tx = x0 + t.texelX0;
            // A run wholly inside the texture is one copy; one that sticks out repeats the edge
            // texel, as the bilinear path does.
            if (tx >= 0 && tx + n <= tex.width) {
                std::memcpy(out, row + tx * 4, static_cast<size_t>(n) * 4);
            } else {
                for (int i = 0; i < n; ++i, ++tx) {
                    const i64 cx = std::min<i64>(std::max<i64>(tx, 0), tex.width - 1);
                    std::memcpy(out + i * 4, row + cx * 4, 4);
                }
            }
        } else {
            // Texel i has its centre at i + 0.5, so the half is taken off to make whole numbers
            // mean texel centres: 3.5 becomes 3.0, which is texel 3 with no mixing. The start is
            // computed afresh for each row, so rounding in the step builds up only along one span.
            i64 u = std::llround((at(t.u, t, px, py) - 0.5) * kTexOne);
            i64 v = std::llround((at(t.v, t, px, py) - 0.5) * kTexOne);
            const i64 du = std::llround(t.u.dx * kTexOne), dv = std::llround(t.v.dx * kTexOne);
            if (dv == 0)
                sampleRowBilinear(tex, u, du, v, n, out);
            else
                for (int i = 0; i < n; ++i, u += du, v += dv) store32(out + i * 4, sampleBilinear(tex, u, v));
        }
    } else {
        // White texels make the products below come out as the colour alone.
        std::memset(out, 255, static_cast<size_t>(n) * 4);
    }

    // The vertex colour, constant or stepped along the span.
    float cr = 0, cg = 0, cb = 0, ca = 0, dr = 0, dg = 0, db = 0, da = 0;
    if (!t.constantColor) {
        cr = float(at(t.r, t, px, py)), cg = float(at(t.g, t, px, py));
        cb = float(at(t.b, t, px, py)), ca = float(at(t.a, t, px, py));
        dr = float(t.r.dx), dg = float(t.g.dx), db = float(t.b.dx), da = float(t.a.dx);
    }
    auto colorAt = [&](int i, uint8_t* c) {
        if (t.constantColor) {
            std::memcpy(c, t.color, 4);
        } else {
            // Computed from the start of the span and not accumulated, so no error builds up.
            // Clamping is needed because snapping the corners can put a pixel centre slightly
            // outside the original triangle, where the plane leaves the range.
            c[0] = clampByte(cr + dr * i);
            c[1] = clampByte(cg + dg * i);
            c[2] = clampByte(cb + db * i);
            c[3] = clampByte(ca + da * i);
        }
    };

    switch (shading) {
    case Shading::TextureColor:
    case Shading::TextureColorAlphaTest: {
        // Multiplying by 255 and dividing by 255 changes nothing, so an untinted picture skips the
        // loop.
        const bool white = t.constantColor && t.color[0] == 255 && t.color[1] == 255 && t.color[2] == 255 &&
                           t.color[3] == 255;
        if (!white) {
            uint8_t c[4];
            for (int i = 0; i < n; ++i) {
                colorAt(i, c);
                uint8_t* o = out + i * 4;
                for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(div255(o[k] * c[k]));
            }
        }
        if (shading == Shading::TextureColorAlphaTest) {
            // Tests the alpha after the vertex colour has been applied, so fading a node also
            // moves pixels below the reference.
            for (int i = 0; i < n; ++i) keep[i] = out[i * 4 + 3] > s.alphaReference;
            return true;
        }
        return false;
    }
    case Shading::Color:
        // Overwrites the texels, so a bound texture has no effect here.
        for (int i = 0; i < n; ++i) colorAt(i, out + i * 4);
        return false;
    case Shading::Texture: return false;
    case Shading::TextureUColor:
        // The uniform takes the place of the vertex colour, which this shading ignores.
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 4; ++k)
                out[i * 4 + k] = static_cast<uint8_t>(div255(out[i * 4 + k] * s.uniformColor[k]));
        return false;
    case Shading::TextureA8Color: {
        uint8_t c[4];
        for (int i = 0; i < n; ++i) {
            colorAt(i, c);
            // Only the texel's alpha counts, and it scales all four channels, so the output is
            // premultiplied for an opaque colour: red (255,0,0,255) at alpha 128 gives
            // (128,0,0,128).
            const int alpha = out[i * 4 + 3];
            for (int k = 0; k < 4; ++k) out[i * 4 + k] = static_cast<uint8_t>(div255(c[k] * alpha));
        }
        return false;
    }
    case Shading::UColor:
        for (int i = 0; i < n; ++i) std::memcpy(out + i * 4, s.uniformColor, 4);
        return false;
    case Shading::Program: {
        uint8_t c[4];
        float texel[4], color[4], result[4];
        for (int i = 0; i < n; ++i) {
            colorAt(i, c);
            uint8_t* o = out + i * 4;
            for (int k = 0; k < 4; ++k) {
                // Programs work on the 0 to 1 scale. The texel is read out before its bytes are
                // replaced by the result.
                texel[k] = o[k] / 255.f;
                color[k] = c[k] / 255.f;
            }
            keep[i] = s.program->shade(texel, color, result) ? 1 : 0;
            for (int k = 0; k < 4; ++k) o[k] = clampByte(result[k] * 255.f);
        }
        return true;
    }
    }
    return false;
}

// Depth test (the fragment's depth against the stored one; a passing fragment writes it), then
// the colour through `blend`.
template <class Blend>
inline void writeSpan(const uint8_t* color, const uint8_t* keep, bool mayDiscard, bool depthTest, float depth,
                      uint8_t* dst, float* dep, int n, Blend blend) {
    for (int i = 0; i < n; ++i) {
        // Discards come before the depth test, so a discarded fragment leaves the stored depth
        // alone.
        if (mayDiscard && !keep[i]) continue;
        if (depthTest) {
            // Larger depth is nearer. Equal depth passes, so among draws at one depth the later
            // one covers the earlier.
            if (depth < dep[i]) continue;
            // Depth is stored even where the blend then leaves the colour untouched, so a fully
            // transparent pixel that isn't discarded still hides what is drawn later behind it.
            dep[i] = depth;
        }
        blend(dst + i * 4, load32(color + i * 4));
    }
}

} // namespace

void fillTriangle(FrameBuffer& target, const DrawState& s, const Vertex& v0, const Vertex& v1, const Vertex& v2) {
    if (target.empty()) return;
    const Vertex* vs[3] = {&v0, &v1, &v2};
    i64 X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        // Also refuses NaN.
        if (!(std::fabs(vs[i]->x) <= kMaxCoordinate && std::fabs(vs[i]->y) <= kMaxCoordinate)) return;
        // Corners with equal coordinates snap to the same point, so neighbouring triangles agree
        // exactly on their common edge.
        X[i] = std::llround(double(vs[i]->x) * kSub);
        Y[i] = std::llround(double(vs[i]->y) * kSub);
    }
    // Twice the signed area. Zero also catches slivers that collapse in snapping, and the sign
    // tells the winding; both windings are drawn.
    i64 area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    int order[3] = {0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]); // counter-clockwise, y up

    // Two triangles on either side of an edge walk it in opposite directions, so just one of them
    // gets the bias. Pixel centres on the edge are then drawn once, with no gap and no double
    // blending.
    Edge edges[3];
    for (int e = 0; e < 3; ++e) {
        const int ia = order[e], ib = order[(e + 1) % 3];
        const i64 dx = X[ib] - X[ia], dy = Y[ib] - Y[ia];
        Edge& E = edges[e];
        E.a = -dy;
        E.b = dx;
        E.c = dy * X[ia] - dx * Y[ia];
        // Left edges run down, top edges run left: they keep the centres lying on them.
        E.bias = (dy < 0 || (dy == 0 && dx < 0)) ? 1 : 0;
    }

    const Bounds& clip = s.clip;
    const i64 minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const i64 minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // Limits are cut to the clip and the target, which keeps the row pointers below in range. The
    // exclusive upper end may be a pixel too generous; the edge tests trim it.
    const int bx0 = static_cast<int>(std::max<i64>(clip.x0, std::max<i64>(0, floorDiv(minX, kSub))));
    const int bx1 = static_cast<int>(std::min<i64>(std::min<i64>(clip.x1, target.width()), ceilDiv(maxX, kSub) + 1));
    const int by0 = static_cast<int>(std::max<i64>(clip.y0, std::max<i64>(0, floorDiv(minY, kSub))));
    const int by1 = static_cast<int>(std::min<i64>(std::min<i64>(clip.y1, target.height()), ceilDiv(maxY, kSub) + 1));
    if (bx0 >= bx1 || by0 >= by1) return;

    Triangle t;
    // planeOf stores the value at its first point, so the anchor has to be v0 in every plane.
    t.ox = v0.x;
    t.oy = v0.y;
    t.r = planeOf(v0, v1, v2, &Vertex::r);
    t.g = planeOf(v0, v1, v2, &Vertex::g);
    t.b = planeOf(v0, v1, v2, &Vertex::b);
    t.a = planeOf(v0, v1, v2, &Vertex::a);
    t.constantColor = v0.r == v1.r && v0.r == v2.r && v0.g == v1.g && v0.g == v2.g && v0.b == v1.b && v0.b == v2.b &&
                      v0.a == v1.a && v0.a == v2.a;
    if (t.constantColor) {
        t.color[0] = clampByte(v0.r);
        t.color[1] = clampByte(v0.g);
        t.color[2] = clampByte(v0.b);
        t.color[3] = clampByte(v0.a);
    }

    Shading shading = s.shading;
    // shadeSpan calls s.program without checking it, so a null one must be turned away here.
    if (shading == Shading::Program && !s.program) shading = Shading::TextureColor;
    if (s.texture) {
        // The samplers clamp to width and height but don't check the buffer, so a texture with too
        // few bytes draws nothing.
        if (s.texture->width <= 0 || s.texture->height <= 0 ||
            s.texture->rgba.size() < static_cast<size_t>(s.texture->width) * s.texture->height * 4)
            return;
        t.u = planeOf(v0, v1, v2, &Vertex::u);
        t.v = planeOf(v0, v1, v2, &Vertex::v);
        // Texel centres on pixel centres, one to one: copied, not filtered.
        const double u0 = at(t.u, t, 0, 0), vTop = at(t.v, t, 0, 0);
        // The v slope is -1 because texture rows run down. Whole-number offsets line texel edges
        // up with pixel edges: a picture starting at x = 10 has u0 = -10, so pixel 10 reads texel
        // 0. Scaled, turned or flipped pictures fail the test and are filtered.
        if (std::fabs(t.u.dx - 1) < kExactSlack && std::fabs(t.u.dy) < kExactSlack && std::fabs(t.v.dx) < kExactSlack &&
            std::fabs(t.v.dy + 1) < kExactSlack && std::fabs(u0 - std::round(u0)) < 1e-3 &&
            std::fabs(vTop - std::round(vTop)) < 1e-3) {
            t.exactTexels = true;
            t.texelX0 = static_cast<i64>(std::round(u0));
            t.texelY0 = static_cast<i64>(std::round(vTop));
        }
    }

    const BlendMode mode = (s.blendSrc == GL_ONE && s.blendDst == GL_ONE_MINUS_SRC_ALPHA) ? BlendMode::Premultiplied
                           : (s.blendSrc == GL_SRC_ALPHA && s.blendDst == GL_ONE_MINUS_SRC_ALPHA) ? BlendMode::Straight
                                                                                                  : BlendMode::Factors;
    Scratch& buf = scratch();
    // Sized for the widest possible span before the loop, so nothing is reallocated between rows.
    buf.ensure(static_cast<size_t>(bx1 - bx0));
    const int height = target.height();
    const float depth = s.depth;

    for (int y = by0; y < by1; ++y) {
        const i64 py = i64(y) * kSub + kHalfSub;
        i64 xs = bx0, xe = bx1;
        for (const Edge& e : edges) {
            // Along the row the edge value is rest + step * x, and a pixel is inside where that is
            // above zero.
            const i64 rest = e.b * py + e.c + e.bias + e.a * kHalfSub; // e + bias at x = 0's centre
            const i64 step = e.a * kSub;
            // A rising edge bounds the left: rest -10 and step 4 need x > 2.5, so xs is 3. A
            // falling one bounds the exclusive right: rest 10 and step -4 need x < 2.5, so xe is 3
            // and the last pixel is 2. A level edge accepts or rejects the whole row.
            if (step > 0)
                xs = std::max(xs, floorDiv(-rest, step) + 1);
            else if (step < 0)
                xe = std::min(xe, ceilDiv(rest, -step));
            else if (rest <= 0)
                xe = xs;
        }
        if (xs >= xe) continue;
        const int x0 = static_cast<int>(xs);
        const int n = static_cast<int>(xe - xs);
        uint8_t* color = buf.color.data();
        uint8_t* keep = buf.keep.data();
        const bool mayDiscard = shadeSpan(s, shading, t, x0, y, n, color, keep);

        // The stored picture has its top row first: at height 100, y = 0 goes to row 99.
        const int row = height - 1 - y;
        uint8_t* dst = target.row(row) + static_cast<size_t>(x0) * 4;
        float* dep = target.depthRow(row) + x0;
        // Chosen per span and not per pixel, with the blend passed as a lambda so it can be
        // inlined into the loop.
        switch (mode) {
        case BlendMode::Premultiplied:
            writeSpan(color, keep, mayDiscard, s.depthTest, depth, dst, dep, n, [](uint8_t* d, uint32_t src) {
                // Nothing to add: the destination stays.
                if (src) store32(d, overPremultiplied(src, load32(d)));
            });
            break;
        case BlendMode::Straight:
            writeSpan(color, keep, mayDiscard, s.depthTest, depth, dst, dep, n, [](uint8_t* d, uint32_t src) {
                // Straight colour with alpha 0 adds nothing, whatever its rgb, so the destination
                // is left as it is.
                if (src >> 24) store32(d, overStraight(src, load32(d)));
            });
            break;
        case BlendMode::Factors: {
            const unsigned bs = s.blendSrc, bd = s.blendDst;
            // No shortcut for an empty source here: with factors such as GL_ZERO or GL_SRC_COLOR,
            // a zero pixel still changes the destination.
            writeSpan(color, keep, mayDiscard, s.depthTest, depth, dst, dep, n, [bs, bd](uint8_t* d, uint32_t src) {
                uint8_t p[4];
                store32(p, src);
                blendFactors(p, d, bs, bd);
            });
            break;
        }
        }
    }
}

} // namespace raster
} // namespace engine

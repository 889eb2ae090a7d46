/*
 * Compiles fragment shader sources with engine::FragmentProgram and checks the colour, the discard
 * or the error text that results. The table-driven tests run one fragment at a time on the CPU: a
 * source is compiled, uniforms are set where a row has them, shadeOnce runs it and expectColor
 * compares four floats. The language tests wrap short bodies in a shared header, and the error
 * tests rely on that header's exact number of lines. The later tests go through GLProgram, where
 * link() builds the fragment program, and then through ShaderCache and Painter, which find a
 * program by its string key. Those tests read the finished frame back in bytes instead of floats.
 */
#include "support/AppFixture.h"

#include "engine/render/FragmentProgram.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/textures/GLProgram.h"
#include "engine/textures/Image.h"
#include "engine/textures/ShaderCache.h"
#include "engine/textures/Texture2D.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rgba = std::array<float, 4>;
using Uniforms = std::map<std::string, std::vector<float>>;

// A file that cannot be opened yields an empty string and no failure here, so the mistake only
// shows in what the caller does with the text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Paths start from the source directory given at build time, so the tests do not depend on the
// directory they are run from.
std::string shaderSource(const std::string& file) {
    return readFile(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/shaders/" + file);
}

// What one fragment comes out as; nullopt-like `discarded` when the program discards it.
struct Shaded {
    // When this is false the colour says nothing about the program, so it has to be checked before
    // the colour is compared.
    bool kept = false;
    Rgba color{};
};

Shaded shadeOnce(const engine::FragmentProgram& p, const Rgba& texel, const Rgba& color) {
    Shaded s;
    // The start value -1 lies outside the 0 to 1 range of a clamped output, so a component that
    // shade() leaves unwritten cannot pass for a real result.
    float out[4] = {-1.f, -1.f, -1.f, -1.f};
    s.kept = p.shade(texel.data(), color.data(), out);
    for (int i = 0; i < 4; ++i) s.color[i] = out[i];
    return s;
}

// Uses EXPECT rather than ASSERT so that one wrong component does not hide the other three. The
// tolerance absorbs float rounding such as that of 0.6 * 0.8, and is far below one 8-bit step of
// 1/255.
void expectColor(const Rgba& actual, const Rgba& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// A vertex colour none of the game's programs reads: they must not take it in.
const Rgba kSomeColor = {0.2f, 0.9f, 0.4f, 0.5f};
// Texel A is opaque and texel B has alpha 0.8. In both, no colour exceeds alpha, as premultiplied
// colour requires; keep that when changing them.
const Rgba kTexelA = {0.5f, 0.25f, 1.0f, 1.0f};
const Rgba kTexelB = {0.8f, 0.7f, 0.1f, 0.8f};

// The game's programs, worked out by hand from their sources for two premultiplied texels.
TEST(FragmentProgramShaders, EveryGameProgramCompilesAndShadesAsItsSourceSays) {
    struct Case {
        const char* file;
        Rgba fromA, fromB;
    };
    // Expected values are the clamped ones. For shaderGray.fsh and texel A: 0.299 * 0.5 + 0.587 *
    // 0.25 + 0.114 * 1.0 = 0.41025. In the shaderLighter.fsh row 0.5 becomes 0.65, a factor of
    // 1.3, so the 0.8 of texel B would reach 1.04 and is listed as 1. Alpha passes through
    // unchanged in these rows.
    const std::vector<Case> cases = {
        {"shaderNormal.fsh", {0.5f, 0.25f, 1.f, 1.f}, {0.8f, 0.7f, 0.1f, 0.8f}},
        {"blueNormal.fsh", {0.3f, 0.15f, 1.f, 1.f}, {0.48f, 0.42f, 0.1f, 0.8f}},
        {"darkShader.fsh", {0.25f, 0.125f, 0.5f, 1.f}, {0.4f, 0.35f, 0.05f, 0.8f}},
        {"greenHighLight.fsh", {0.5f, 0.65f, 1.f, 1.f}, {0.8f, 1.f, 0.1f, 0.8f}},
        {"greenNormal.fsh", {0.3f, 0.25f, 0.6f, 1.f}, {0.48f, 0.7f, 0.06f, 0.8f}},
        {"redHighLight.fsh", {0.9f, 0.25f, 1.f, 1.f}, {1.f, 0.7f, 0.1f, 0.8f}},
        {"shaderGray.fsh", {0.41025f, 0.41025f, 0.41025f, 1.f}, {0.6615f, 0.6615f, 0.6615f, 0.8f}},
        {"shaderLighter.fsh", {0.65f, 0.325f, 1.f, 1.f}, {1.f, 0.91f, 0.13f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto p = engine::FragmentProgram::compile(shaderSource(c.file), &error);
        // A fatal failure leaves the whole test, so after one program fails to compile neither the
        // remaining rows nor the folder scan below are run.
        ASSERT_NE(p, nullptr) << error;
        // Two texels are needed to tell a factor from a constant: a program returning a fixed
        // colour could match one row entry but not both.
        const Shaded a = shadeOnce(*p, kTexelA, kSomeColor);
        const Shaded b = shadeOnce(*p, kTexelB, kSomeColor);
        EXPECT_TRUE(a.kept);
        EXPECT_TRUE(b.kept);
        expectColor(a.color, c.fromA);
        expectColor(b.color, c.fromB);
    }
    // A program added to the folder needs its row here.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/shaders")) {
        // The folder also holds vertex shaders, such as shaderGray.vsh, which FragmentProgram is
        // not asked to compile.
        if (entry.path().extension() != ".fsh") continue;
        const std::string file = entry.path().filename().string();
        bool listed = false;
        // The left side is a std::string, so this compares the text and not the pointers. The scan
        // covers files without a row; a row without a file already fails in the loop above, where
        // its source comes back empty.
        for (const Case& c : cases) listed = listed || file == c.file;
        EXPECT_TRUE(listed) << file << " has no expectations";
    }
}

// Declares one uniform of each width the cases use, so a body can name them without declaring
// anything. A program that leaves some of them unused must still compile.
const char* const kHead = "varying vec2 v_texCoord;\n"
                          "varying vec4 v_fragmentColor;\n"
                          "uniform sampler2D CC_Texture0;\n"
                          "uniform float u_f;\n"
                          "uniform vec2 u_v2;\n"
                          "uniform vec4 u_v4;\n";

// Six header lines, the line opening main() and the texel read come before the body. Adding or
// removing a line here or in kHead shifts the line numbers that the error table expects. The body
// may use t at once but may not declare another t in the same scope.
std::string withMain(const std::string& body) {
    return std::string(kHead) + "void main() {\n    vec4 t = texture2D(CC_Texture0, v_texCoord);\n" + body + "\n}\n";
}

// One row of a language table: a program, its inputs and what must come out. Uniforms left out of
// the map are expected to read 0 in the program.
struct LanguageCase {
    const char* what;
    std::string source;
    Rgba texel;
    Rgba color;
    Uniforms uniforms;
    bool kept;
    // Ignored when kept is false, so rows that discard leave it empty.
    Rgba expected;
};

// Compiles each row afresh, so no uniform or local can carry over from one row to the next. A
// compile failure returns from this helper and skips the remaining rows of its table.
void runCases(const std::vector<LanguageCase>& cases) {
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto p = engine::FragmentProgram::compile(c.source, &error);
        ASSERT_NE(p, nullptr) << error << "\n" << c.source;
        // Uniform values belong to the compiled program and are set before shading; shade() itself
        // takes just the texel, the vertex colour and the output.
        p->setUniforms(c.uniforms);
        const Shaded s = shadeOnce(*p, c.texel, c.color);
        EXPECT_EQ(s.kept, c.kept);
        // A discarded fragment has no defined colour, so only the kept flag is compared for it.
        if (c.kept) expectColor(s.color, c.expected);
    }
}

// The four components differ from each other and from those of kC, so a component taken from the
// wrong place or the wrong input changes the result.
const Rgba kT = {0.1f, 0.2f, 0.3f, 0.4f};
const Rgba kC = {0.6f, 0.7f, 0.8f, 0.9f};

TEST(FragmentProgramLanguage, SwizzlesAndConstructors) {
    // The row that swizzles a vector onto itself needs the right side read in full before anything
    // is written. Copying one component at a time would set r to 0.3 and then read that new r for
    // b, giving 0.3 where 0.1 is expected.
    runCases({
        {"a swizzle reorders", withMain("gl_FragColor = t.bgra;"), kT, kC, {}, true, {0.3f, 0.2f, 0.1f, 0.4f}},
        {"colour names and position names alike",
         withMain("gl_FragColor = vec4(t.x, t.g, t.z, t.a);"),
         kT,
         kC,
         {},
         true,
         kT},
        {"one component repeated",
         withMain("gl_FragColor = v_fragmentColor.wwww;"),
         kT,
         kC,
         {},
         true,
         {0.9f, 0.9f, 0.9f, 0.9f}},
        {"a swizzle of a swizzle",
         withMain("gl_FragColor = vec4(t.abgr.x, t.abgr.yx, 1.0);"),
         kT,
         kC,
         {},
         true,
         {0.4f, 0.3f, 0.4f, 1.f}},
        {"one float fills a vector",
         withMain("gl_FragColor = vec4(0.25);"),
         kT,
         kC,
         {},
         true,
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {"mixed parts",
         withMain("gl_FragColor = vec4(t.rg, vec2(0.5, 0.75));"),
         kT,
         kC,
         {},
         true,
         {0.1f, 0.2f, 0.5f, 0.75f}},
        {"a vec3 and a float",
         withMain("gl_FragColor = vec4(v_fragmentColor.rgb, 1.0);"),
         kT,
         kC,
         {},
         true,
         {0.6f, 0.7f, 0.8f, 1.f}},
        {"a vec4 cut to a vec3",
         withMain("gl_FragColor = vec4(vec3(t), 0.5);"),
         kT,
         kC,
         {},
         true,
         {0.1f, 0.2f, 0.3f, 0.5f}},
        {"float() takes the first component",
         withMain("gl_FragColor = vec4(float(t.ba));"),
         kT,
         kC,
         {},
         true,
         {0.3f, 0.3f, 0.3f, 0.3f}},
        {"written through a swizzle",
         withMain("vec4 c = t;\nc.ra = vec2(1.0, 0.0);\ngl_FragColor = c;"),
         kT,
         kC,
         {},
         true,
         {1.f, 0.2f, 0.3f, 0.f}},
        {"written in reverse", withMain("gl_FragColor.abgr = t;"), kT, kC, {}, true, {0.4f, 0.3f, 0.2f, 0.1f}},
        {"a vector swizzled onto itself",
         withMain("vec4 c = t;\nc.rgb = c.bgr;\ngl_FragColor = c;"),
         kT,
         kC,
         {},
         true,
         {0.3f, 0.2f, 0.1f, 0.4f}},
        {"a float scales a vector either side",
         withMain("gl_FragColor = 0.5 * t + t * 2.0;"),
         kT,
         kC,
         {},
         true,
         {0.25f, 0.5f, 0.75f, 1.f}},
        {"vertex colour times texel",
         withMain("gl_FragColor = v_fragmentColor * t;"),
         kT,
         kC,
         {},
         true,
         {0.06f, 0.14f, 0.24f, 0.36f}},
    });
}

// Checks operators and built-in functions on floats and vectors, including a float applied to each
// component. Subtraction has to group from the left: 1.0 - 0.25 - 0.25 is 0.5, while grouping from
// the right would give 1.0.
TEST(FragmentProgramLanguage, ArithmeticAndFunctions) {
    // Clamping applies to the final output and not to the steps before it. In the compound
    // assignments each component goes 0.5, 0.75, 0.625, 1.25; dividing by 2, 4, 1 and 8 gives
    // 0.625, 0.3125, 1.25 and 0.15625, and just the third is cut to 1. Clamping 1.25 early would
    // make the first 0.5. In the row of vector functions red is 0.5 + 0.5 - 0.1 + 0.35 = 1.45 -
    // 0.2 = 1.25, again cut to 1.
    runCases({
        {"precedence and parentheses",
         withMain("gl_FragColor = vec4(0.1 + 0.2 * 2.0, (0.1 + 0.2) * 2.0, -0.5 + 1.0, 1.0 - 0.25 - 0.25);"),
         kT,
         kC,
         {},
         true,
         {0.5f, 0.6f, 0.5f, 0.5f}},
        {"unary minus of a vector", withMain("gl_FragColor = -t + 1.0;"), kT, kC, {}, true, {0.9f, 0.8f, 0.7f, 0.6f}},
        {"division",
         withMain("gl_FragColor = t / vec4(2.0, 4.0, 1.0, 0.5);"),
         kT,
         kC,
         {},
         true,
         {0.05f, 0.05f, 0.3f, 0.8f}},
        {"compound assignments",
         withMain("vec4 c = vec4(0.5);\nc += vec4(0.25);\nc -= 0.125;\nc *= 2.0;\nc /= vec4(2.0, 4.0, 1.0, 8.0);\n"
                  "gl_FragColor = c;"),
         kT,
         kC,
         {},
         true,
         {0.625f, 0.3125f, 1.f, 0.15625f}},
        {"a compound assignment through a swizzle",
         withMain("vec4 c = t;\nc.gb *= 2.0;\ngl_FragColor = c;"),
         kT,
         kC,
         {},
         true,
         {0.1f, 0.4f, 0.6f, 0.4f}},
        {"abs floor fract sqrt",
         withMain("gl_FragColor = vec4(abs(-0.25), floor(1.75) * 0.5, fract(1.75), sqrt(0.25));"),
         kT,
         kC,
         {},
         true,
         {0.25f, 0.5f, 0.75f, 0.5f}},
        {"pow step mix",
         withMain("gl_FragColor = vec4(pow(0.5, 2.0), step(0.5, 0.4), step(0.5, 0.6), mix(0.2, 0.6, 0.25));"),
         kT,
         kC,
         {},
         true,
         {0.25f, 0.f, 1.f, 0.3f}},
        {"clamp max min dot",
         withMain("gl_FragColor = vec4(clamp(1.5, 0.0, 0.75), max(0.1, 0.2), min(0.1, 0.2),\n"
                  "                    dot(vec2(0.5, 0.25), vec2(0.5, 1.0)));"),
         kT,
         kC,
         {},
         true,
         {0.75f, 0.2f, 0.1f, 0.5f}},
        {"functions of vectors with a float beside",
         withMain("gl_FragColor = mix(vec4(0.0), vec4(1.0, 0.5, 0.25, 1.0), 0.5) + clamp(t * 4.0, 0.25, 0.5)\n"
                  "               - min(t, 0.2) + max(t, vec4(0.35));"),
         kT,
         kC,
         {},
         true,
         {1.f, 0.9f, 0.775f, 1.f}},
        {"dot of vec4",
         withMain("gl_FragColor = vec4(dot(t, v_fragmentColor));"),
         kT,
         kC,
         {},
         true,
         {0.8f, 0.8f, 0.8f, 0.8f}},
        {"the output is clamped",
         withMain("gl_FragColor = vec4(2.0, -1.0, 0.5, 1.0);"),
         kT,
         kC,
         {},
         true,
         {1.f, 0.f, 0.5f, 1.f}},
        {"a literal with an exponent and one with a leading point",
         withMain("gl_FragColor = vec4(2.5e-1, .5, 1., 0);"),
         kT,
         kC,
         {},
         true,
         {0.25f, 0.5f, 1.f, 0.f}},
    });
}

TEST(FragmentProgramLanguage, ConditionsBranchesAndDiscard) {
    // Here the if has no braces and the else has them, so both forms of a branch are parsed in one
    // program.
    const std::string branch = withMain("if (t.a < 0.5) gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0);\n"
                                        "else {\n    gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0);\n}");
    // The comparison includes the threshold: alpha 0.5 with u_f at 0.5 is discarded and 0.6 is
    // kept. With u_f unset, alpha 0 still satisfies 0 <= 0 and is discarded, while 0.1 stays.
    const std::string alphaTest = withMain("if (t.a <= u_f) discard;\ngl_FragColor = t;");
    // A return keeps what gl_FragColor holds at that moment, unlike discard. Alpha 0.25 therefore
    // comes out as the texel, and alpha 0.75 runs on to the white assignment.
    const std::string early = withMain("gl_FragColor = t;\nif (t.a < 0.5) return;\ngl_FragColor = vec4(1.0);");
    // The unbraced else belongs to the nearest if, the one on t.g. The closing brace then lets the
    // last else pair with the test on t.r. Each path sets one component over a zero colour, so the
    // result names the path taken, with alpha staying 0.
    const std::string nested = withMain("gl_FragColor = vec4(0.0);\nif (t.r > 0.5) {\n    if (t.g > 0.5) "
                                        "gl_FragColor.r = 1.0;\n    else gl_FragColor.g = 1.0;\n} else "
                                        "gl_FragColor.b = 1.0;");
    // In the logic row, == and != on vectors give a single bool for the whole vector, and != binds
    // tighter than ||, so false || 1.0 != 1.0 is false.
    runCases({
        {"comparisons",
         withMain("gl_FragColor = vec4(0.3 < 0.5 ? 1.0 : 0.0, 0.5 <= 0.5 ? 1.0 : 0.0,\n"
                  "    0.5 > 0.5 ? 1.0 : 0.0, 0.5 >= 0.6 ? 1.0 : 0.0);"),
         kT,
         kC,
         {},
         true,
         {1.f, 1.f, 0.f, 0.f}},
        {"logic",
         withMain("gl_FragColor = vec4((0.2 >= 0.1 && !(0.2 == 0.3)) ? 1.0 : 0.0, (false || 1.0 != 1.0) ? 1.0 : "
                  "0.0,\n    (t == t && t != v_fragmentColor) ? 1.0 : 0.0, true ? 0.5 : 0.25);"),
         kT,
         kC,
         {},
         true,
         {1.f, 0.f, 1.f, 0.5f}},
        {"if taken", branch, {0.f, 0.f, 0.f, 0.4f}, kC, {}, true, {1.f, 0.f, 0.f, 1.f}},
        {"else taken", branch, {0.f, 0.f, 0.f, 0.9f}, kC, {}, true, {0.f, 1.f, 0.f, 1.f}},
        {"nested, inner if", nested, {0.9f, 0.9f, 0.f, 1.f}, kC, {}, true, {1.f, 0.f, 0.f, 0.f}},
        {"nested, inner else", nested, {0.9f, 0.1f, 0.f, 1.f}, kC, {}, true, {0.f, 1.f, 0.f, 0.f}},
        {"nested, outer else", nested, {0.1f, 0.9f, 0.f, 1.f}, kC, {}, true, {0.f, 0.f, 1.f, 0.f}},
        {"discarded at the threshold", alphaTest, {0.1f, 0.1f, 0.1f, 0.5f}, kC, {{"u_f", {0.5f}}}, false, {}},
        {"kept above it", alphaTest, {0.1f, 0.1f, 0.1f, 0.6f}, kC, {{"u_f", {0.5f}}}, true, {0.1f, 0.1f, 0.1f, 0.6f}},
        {"an unset threshold is 0: clear discarded", alphaTest, {0.f, 0.f, 0.f, 0.f}, kC, {}, false, {}},
        {"an unset threshold is 0: faint kept", alphaTest, {0.f, 0.f, 0.f, 0.1f}, kC, {}, true, {0.f, 0.f, 0.f, 0.1f}},
        {"return leaves early", early, {0.f, 0.f, 0.f, 0.25f}, kC, {}, true, {0.f, 0.f, 0.f, 0.25f}},
        {"return not taken", early, {0.f, 0.f, 0.f, 0.75f}, kC, {}, true, {1.f, 1.f, 1.f, 1.f}},
    });
}

TEST(FragmentProgramLanguage, UniformsDeclarationsAndPreprocessing) {
    // Uses all three uniforms at once. Scaling by u_v4.x makes the whole result 0 when nothing is
    // set, even the alpha written as 1.0; the last term only adds zero.
    const std::string uniforms = withMain("gl_FragColor = vec4(u_v2, u_f, 1.0) * u_v4.x + u_v4 * 0.0;");
    // GL_ES counts as defined, so the text in the #else and #ifndef parts may be nonsense, and
    // directives in it are not acted on. In the row with an inner scope, b becomes 0.5, the inner
    // a adds 1.0 to make 1.5, and the outer a is still 0.25 afterwards; halving gives 0.125 and
    // 0.75.
    runCases({
        {"values by name",
         uniforms,
         kT,
         kC,
         {{"u_v2", {0.25f, 0.5f}}, {"u_f", {0.75f}}, {"u_v4", {1.f}}},
         true,
         {0.25f, 0.5f, 0.75f, 1.f}},
        {"components beyond the values read 0",
         withMain("gl_FragColor = u_v4;"),
         kT,
         kC,
         {{"u_v4", {0.5f}}},
         true,
         {0.5f, 0.f, 0.f, 0.f}},
        {"more values than components are ignored",
         withMain("gl_FragColor = vec4(u_v2, 0.0, 1.0);"),
         kT,
         kC,
         {{"u_v2", {0.5f, 0.25f, 0.75f}}},
         true,
         {0.5f, 0.25f, 0.f, 1.f}},
        {"unset uniforms read 0", uniforms, kT, kC, {{"other", {1.f}}}, true, {0.f, 0.f, 0.f, 0.f}},
        {"precision lines and qualifiers",
         "#ifdef GL_ES\nprecision lowp float;\n#endif\nvarying lowp vec4 v_fragmentColor;\n"
         "void main() {\n    precision mediump float;\n    highp float k = 0.5;\n"
         "    gl_FragColor = v_fragmentColor * k;\n}\n",
         kT,
         kC,
         {},
         true,
         {0.3f, 0.35f, 0.4f, 0.45f}},
        {"the other branch of GL_ES is not read",
         "#ifdef GL_ES\nvarying vec4 v_fragmentColor;\n#else\nthis is no shader at all\n#define X 1\n#endif\n"
         "#ifndef GL_ES\nmore nonsense\n#endif\nvoid main() { gl_FragColor = v_fragmentColor; }\n",
         kT,
         kC,
         {},
         true,
         kC},
        {"comments",
         "// a comment\nvarying vec4 v_fragmentColor; /* across\nlines */\nvoid main(void) {\n"
         "    gl_FragColor = /* inline */ v_fragmentColor; // the colour\n}\n",
         kT,
         kC,
         {},
         true,
         kC},
        {"constants outside main",
         "const float k = 0.5;\nconst vec4 half4 = vec4(k);\nvoid main() { gl_FragColor = half4 * k; }\n",
         kT,
         kC,
         {},
         true,
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {"several locals in one declaration and an inner scope",
         withMain("float a = 0.25, b;\nb = a * 2.0;\n{\n    float a = 1.0;\n    b += a;\n}\n"
                  "gl_FragColor = vec4(a, b, 0.0, 1.0) * 0.5;"),
         kT,
         kC,
         {},
         true,
         {0.125f, 0.75f, 0.f, 0.5f}},
        {"a local declared without a value is 0",
         withMain("vec4 c;\nc.g = 1.0;\ngl_FragColor = c;"),
         kT,
         kC,
         {},
         true,
         {0.f, 1.f, 0.f, 0.f}},
    });
}

// A local in a branch not taken must not keep a value from an earlier fragment.
TEST(FragmentProgramLanguage, EveryFragmentStartsAfresh) {
    std::string error;
    // gl_FragColor is read here before it is written, so it too has to start at 0 for each
    // fragment. The same compiled program shades both texels, which is what lets old values show.
    auto p = engine::FragmentProgram::compile(
        withMain("vec4 c;\nif (t.a > 0.5) c = vec4(1.0);\ngl_FragColor = c + gl_FragColor;"), &error);
    ASSERT_NE(p, nullptr) << error;
    // The order matters: this fragment takes the branch and fills c with 1, and the next one skips
    // it. A kept local or output would make the second result 1 instead of 0. Had the output
    // started from the -1 that shadeOnce puts in, this first result would be 0.
    expectColor(shadeOnce(*p, {0.f, 0.f, 0.f, 1.f}, kC).color, {1.f, 1.f, 1.f, 1.f});
    expectColor(shadeOnce(*p, {0.f, 0.f, 0.f, 0.f}, kC).color, {0.f, 0.f, 0.f, 0.f});
}

TEST(FragmentProgramErrors, TheLineAndTheTokenAreNamed) {
    struct Case {
        // A std::string rather than a C string, because one source contains a zero byte. That row
        // passes the length 42, the 41 characters of text plus the zero, since without a length
        // the string would end before it.
        std::string source;
        // Part of the expected message, also used as the label of the row when it fails.
        const char* error;
    };
    // withMain's body starts on line 9.
    const std::vector<Case> cases = {
        {withMain("gl_FragColor = foo;"), "line 9: unknown name 'foo'"},
        {withMain("foo = t;"), "line 9: unknown name 'foo'"},
        {withMain("gl_FragColor = vec4(sin(0.5));"), "line 9: unknown function 'sin'"},
        {withMain("gl_FragColor = t\n}"), "line 10: expected ';', not '}'"},
        {withMain("gl_FragColor = * t;"), "line 9: unexpected '*'"},
        {withMain("gl_FragColor = vec4(1.0) @ t;"), "line 9: unexpected character '@'"},
        {withMain("gl_FragColor = vec4(1.0f);"), "line 9: unexpected '1.0f'"},
        {withMain("vec3 c = t;"), "line 9: 'c' is vec3, the value vec4"},
        {withMain("gl_FragColor = t.rgbq;"), "line 9: 'rgbq' is no swizzle"},
        {withMain("gl_FragColor = t.xyzwx;"), "line 9: 'xyzwx' is no swizzle"},
        {withMain("gl_FragColor = vec4(u_v2.z);"), "line 9: 'z' is no swizzle of a vec2"},
        {withMain("vec4 c = t;\nc.rr = vec2(0.0);"), "line 10: 'rr' names a component twice"},
        {withMain("u_f = 1.0;"), "line 9: 'u_f' cannot be assigned"},
        {withMain("mat4 m;"), "line 9: type 'mat4' is not supported"},
        {withMain("for (;;) discard;"), "line 9: 'for' is not supported"},
        {withMain("gl_FragColor = t + u_v2;"), "line 9: '+' cannot join vec4 and vec2"},
        {withMain("gl_FragColor = vec4(min(1.0));"), "line 9: min() takes 2 values, not 1"},
        {withMain("gl_FragColor = vec4(vec2(1.0, 2.0, 3.0), 0.0, 0.0);"), "line 9: vec2() is given more values"},
        {withMain("gl_FragColor = vec4(1.0, 2.0);"), "line 9: vec4() is given 2 components"},
        {withMain("if (t.a) discard;\ngl_FragColor = t;"), "line 9: the condition of 'if' is not a bool"},
        {withMain("gl_FragColor = vec4(t.a < 0.5 && 1.0);"), "line 9: '&&' joins two bools"},
        {withMain("gl_FragColor = vec4(t < t ? 1.0 : 0.0);"), "line 9: '<' compares two floats"},
        {withMain("gl_FragColor = vec4(v_texCoord, 0.0, 1.0);"), "line 9: v_texCoord is only read through texture2D"},
        {withMain("gl_FragColor = texture2D(CC_Texture0, u_v2);"), "line 9: texture2D samples at v_texCoord only"},
        {withMain("float t = 1.0;"), "line 9: 't' is declared twice"},
        {withMain("gl_FragColor = t;\nvec4 c = vec4(1.0) + vec4(1.0;"), "line 10: expected ')', not ';'"},
        {"void main() {\n  gl_FragColor = vec4(1.0);\n", "line 3: expected '}' before the end of the source"},
        {"void main() {\n  vec4 c = vec4(1.0);\n}\n", "line 1: main() never writes gl_FragColor"},
        {"varying vec4 v_fragmentColor;\n", "no main()"},
        {"varying vec2 v_other;\nvoid main() { gl_FragColor = vec4(1.0); }", "line 1: varying 'v_other' is not one"},
        {"varying vec2 v_fragmentColor;\nvoid main() { gl_FragColor = vec4(1.0); }",
         "line 1: varying 'v_fragmentColor' is not one"},
        {"#define X 1\nvoid main() { gl_FragColor = vec4(1.0); }", "line 1: unknown directive '#define'"},
        {"#ifdef GL_ES\nvoid main() { gl_FragColor = vec4(1.0); }", "#ifdef without #endif"},
        {"#endif\nvoid main() { gl_FragColor = vec4(1.0); }", "line 1: #endif without #ifdef"},
        {"uniform mat4 m;\nvoid main() { gl_FragColor = vec4(1.0); }", "line 1: type 'mat4' is not supported"},
        {"void main() { gl_FragColor = vec4(1.0); }\nvoid main() { gl_FragColor = vec4(1.0); }",
         "line 2: a second main()"},
        {"const float k;\nvoid main() { gl_FragColor = vec4(k); }", "line 1: const 'k' needs a value"},
        {"void main() { gl_FragColor = vec4(" + std::string(200, '(') + "1.0" + std::string(200, ')') + "); }",
         "nested too deeply"},
        {std::string(engine::FragmentProgram::kMaxSourceBytes + 1, ' '), "the source is longer than"},
        {std::string("void main() { gl_FragColor = vec4(1.0); }\0", 42), "the source holds a zero byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_EQ(engine::FragmentProgram::compile(c.source, &error), nullptr);
        // A substring search leaves the rest of the wording free, so a row can pin down just the
        // line and the token, or just the reason where no line is listed.
        EXPECT_NE(error.find(c.error), std::string::npos) << "the error was: " << error;
    }
    // No error out: still refused, nothing written.
    EXPECT_EQ(engine::FragmentProgram::compile("void main() {}", nullptr), nullptr);
}

// Gives the tests below the application environment from AppFixture, including the log that one of
// them searches.
class FragmentProgramLinkTest : public testing_support::AppFixture {};

// Shows that link() produces the fragment program, and what happens when the fragment source does
// not compile.
TEST_F(FragmentProgramLinkTest, LinkingAGameProgramCompilesItsFragmentSource) {
    auto* program = engine::GLProgram::create();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(shaderSource("shaderGray.vsh"), shaderSource("shaderGray.fsh")));
    ASSERT_TRUE(program->link());
    ASSERT_NE(program->getFragmentProgram(), nullptr);
    const Shaded s = shadeOnce(*program->getFragmentProgram(), kTexelA, kSomeColor);
    expectColor(s.color, {0.41025f, 0.41025f, 0.41025f, 1.f});

    auto* broken = engine::GLProgram::create();
    ASSERT_TRUE(broken->initWithVertexShaderByteArray(shaderSource("shaderGray.vsh"), "void main() { oops; }"));
    // Linking still succeeds with a fragment source that does not compile. The signs of the
    // failure are the null fragment program and the log line, so code that needs the program has
    // to test the pointer and not the result of link().
    ASSERT_TRUE(broken->link());
    EXPECT_EQ(broken->getFragmentProgram(), nullptr);
    EXPECT_TRUE(log->contains("line 1: unknown name 'oops'"));
}

// A program registered under a key shades what the painter draws with that key: the texel of the
// picture in, the program's colour blended onto the frame, a discarded fragment leaving it as it was.
TEST_F(FragmentProgramLinkTest, TheProgramOfAKeyShadesThePaintersFragments) {
    struct Case {
        const char* what;
        std::string fragmentSource;
        // Premultiplied bytes: no colour is larger than alpha. The kept row has alpha 153 / 255 =
        // 0.6 and the discarded one 102 / 255 = 0.4, on either side of the cut at 0.5.
        engine::Color4B texel;
        engine::Color4B expected;
    };
    const engine::Color4B background(10, 20, 30, 255);
    const std::string alphaCut = "varying vec2 v_texCoord;\nuniform sampler2D CC_Texture0;\nvoid main() {\n"
                                 "    vec4 c = texture2D(CC_Texture0, v_texCoord);\n    if (c.a < 0.5) discard;\n"
                                 "    gl_FragColor = c;\n}\n";
    // The blue tint keeps 0.6 of red and green: 200 becomes 120 and 100 becomes 60. The kept row
    // is blended as premultiplied colour, source plus 0.4 of the background: 150 + 4 = 154, 0 + 8
    // = 8, 0 + 12 = 12. Without the discard, the last row would show a red of 50 + 0.6 * 10 = 56
    // instead of 10.
    const std::vector<Case> cases = {
        // 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2 = 0.4968
        {"grey", shaderSource("shaderGray.fsh"), {204, 102, 51, 255}, {127, 127, 127, 255}},
        {"blue tint", shaderSource("blueNormal.fsh"), {200, 100, 50, 255}, {120, 60, 50, 255}},
        {"kept above the cut", alphaCut, {150, 0, 0, 153}, {154, 8, 12, 255}},
        {"discarded below it", alphaCut, {50, 0, 0, 102}, background},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* program = engine::GLProgram::create();
        ASSERT_TRUE(program->initWithVertexShaderByteArray(shaderSource("shaderGray.vsh"), c.fragmentSource));
        ASSERT_TRUE(program->link());
        ASSERT_NE(program->getFragmentProgram(), nullptr);
        // Every row registers under the same key, so the newest program has to replace the one
        // before. If the first stayed in the cache, the blue row would come out grey.
        engine::ShaderCache::getInstance()->addProgram(program, "test_program");

        const unsigned char texel[4] = {c.texel.r, c.texel.g, c.texel.b, c.texel.a};
        auto* image = engine::Image::create();
        // With a picture of one texel, the texture coordinates and the filtering cannot affect
        // which colour the program receives.
        ASSERT_TRUE(image->initWithRawData(texel, 4, 1, 1));
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithImage(image));

        engine::FrameBuffer frame(4, 4);
        frame.clear(background);
        engine::Painter painter(frame, engine::AffineTransform::identity(), false);
        const engine::Color4B white(255, 255, 255, 255);
        // The corners run in strip order, left to right and then the next row, and cover the whole
        // 4 x 4 frame. The second texture coordinate runs against y: it is 1 at y = 0 and 0 at y =
        // 4.
        const engine::PaintVertex quad[4] = {
            {{0, 0}, {0, 1}, white}, {{4, 0}, {1, 1}, white}, {{0, 4}, {0, 0}, white}, {{4, 4}, {1, 0}, white}};
        engine::PaintStyle style;
        // This string is the link between the draw and the program: it has to equal the key given
        // to addProgram above.
        style.programKey = "test_program";
        painter.drawTexturedQuad(texture->getName(), quad, style);
        // The texture was made with new, so the test gives up its own reference. The result is
        // read from the frame, which no longer needs it.
        texture->release();

        const engine::Color4B got = frame.pixel(2, 2);
        // The tolerance of 2 leaves room for rounding to bytes; the grey, for example, is 0.4968 *
        // 255 = 126.7, listed as 127.
        EXPECT_NEAR(got.r, c.expected.r, 2);
        EXPECT_NEAR(got.g, c.expected.g, 2);
        EXPECT_NEAR(got.b, c.expected.b, 2);
        EXPECT_NEAR(got.a, c.expected.a, 2);
    }
}

// A uniform set on the program after it was linked reaches the painter's next draw, and so does
// the next value set.
TEST_F(FragmentProgramLinkTest, UniformsSetOnTheProgramShadeTheNextDraw) {
    const std::string tint = "varying vec2 v_texCoord;\nuniform sampler2D CC_Texture0;\nuniform vec4 u_tint;\n"
                             "void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_tint; }\n";
    auto* program = engine::GLProgram::create();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(shaderSource("shaderGray.vsh"), tint));
    ASSERT_TRUE(program->link());
    engine::ShaderCache::getInstance()->addProgram(program, "tint_program");
    // The location is looked up after linking and used for both draws, so it has to stay valid
    // while the values change.
    const int where = program->getUniformLocationForName("u_tint");

    const unsigned char texel[4] = {200, 100, 40, 255};
    auto* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(texel, 4, 1, 1));
    auto* texture = new engine::Texture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    const engine::Color4B white(255, 255, 255, 255);
    const engine::PaintVertex quad[4] = {
        {{0, 0}, {0, 1}, white}, {{4, 0}, {1, 1}, white}, {{0, 4}, {0, 0}, white}, {{4, 4}, {1, 0}, white}};
    engine::PaintStyle style;
    style.programKey = "tint_program";
    // The tints switch off different channels, so a stale value is plain to see: the second draw
    // with the first tint would give (200, 50, 0) instead of (0, 100, 40). In the first draw,
    // green is 100 * 0.5 = 50.
    const struct {
        float tint[4];
        engine::Color4B expected;
    } draws[] = {{{1.f, 0.5f, 0.f, 1.f}, {200, 50, 0, 255}}, {{0.f, 1.f, 1.f, 1.f}, {0, 100, 40, 255}}};
    for (const auto& d : draws) {
        // Set before the draw and without linking or registering again: the program already in the
        // cache has to pick up the new value.
        program->setUniformLocationWith4f(where, d.tint[0], d.tint[1], d.tint[2], d.tint[3]);
        // A new frame for each draw keeps the first result from standing in for the second.
        engine::FrameBuffer frame(4, 4);
        frame.clear(engine::Color4B(0, 0, 0, 255));
        engine::Painter painter(frame, engine::AffineTransform::identity(), false);
        painter.drawTexturedQuad(texture->getName(), quad, style);
        const engine::Color4B got = frame.pixel(2, 2);
        EXPECT_NEAR(got.r, d.expected.r, 2);
        EXPECT_NEAR(got.g, d.expected.g, 2);
        EXPECT_NEAR(got.b, d.expected.b, 2);
    }
    // Released after the loop because both draws use the same texture.
    texture->release();
}

} // namespace

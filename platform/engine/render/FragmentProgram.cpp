/*
 * Turns a fragment shader written in a small subset of GLSL ES into a flat list of register
 * instructions and runs that list on the CPU, one fragment per call. compile() has lex() cut the
 * source into tokens, and Compiler parses them by recursive descent, emitting code as it goes with
 * no syntax tree in between. The resulting CompiledProgram keeps the code beside the starting
 * values of its registers: setUniforms() writes into those values, and shade() copies them afresh
 * for each fragment. Texel and vertex colour enter through fixed registers and gl_FragColor leaves
 * through a third. A source that breaks a rule is thrown out as a CompileError, which compile()
 * turns into a message and a null result.
 */
#include "engine/render/FragmentProgram.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// Registers are four floats; a scalar uses the first. The first three are fixed.
constexpr int kMaxRegisters = 256;
// This also bounds the time of one shade() call: jumps lead forward, so no instruction runs twice
// for the same fragment.
constexpr size_t kMaxInstructions = 4096;
// Deeper nesting of parentheses, operators or blocks is refused before the parser's stack is.
constexpr int kMaxNesting = 64;
// Counted before the closing End token is added, so the longest list holds 16385 entries.
constexpr size_t kMaxTokens = 16384;
// A texture2D call compiles to a plain read of this register, whichever sampler it names.
constexpr uint16_t kTexelReg = 0;
constexpr uint16_t kColorReg = 1;
// Starts each fragment at zero, so a component the shader leaves unwritten comes out as 0. Writing
// gl_FragColor.rgb alone gives alpha 0.
constexpr uint16_t kFragColorReg = 2;
// Constants, uniforms and variables are numbered from here in the order the parser meets them.
constexpr uint16_t kFirstFreeReg = 3;
// Temporaries are numbered apart while compiling and placed after the other registers at the end.
constexpr uint16_t kTempFlag = 0x8000;

// Bools have no storage of their own: comparisons and logic leave 1 or 0 in a float, and the
// compiler alone keeps bools and numbers apart. The instructions carry no types, so shade() trusts
// what was checked while parsing.
enum class Op : uint8_t {
    Mov,
    Add,
    Sub,
    Mul,
    Div,
    Neg,
    Not,
    Lt,
    Le,
    Gt,
    Ge,
    Eq,
    Ne,
    And,
    Or,
    Select,
    Min,
    Max,
    Clamp,
    Mix,
    Abs,
    Step,
    Floor,
    Fract,
    Pow,
    Sqrt,
    Dot,
    Discard,
    Jump,
    JumpIfZero
};

// An operand is a register seen through a swizzle: component i is read from component swz[i].
// Swizzling therefore emits no instruction. For a vec4 c, c.bgr is c's own register with swz {2,
// 1, 0, 0}.
struct Src {
    uint16_t reg = 0;
    uint8_t swz[4] = {0, 1, 2, 3};
};

// dst[dswz[i]] = op(a[i], b[i], c[i]) for i < n; Dot, Eq and Ne reduce m components to one.
struct Instr {
    Op op = Op::Mov;
    // How many components are written. Jumps and Discard carry 0, as they write none.
    uint8_t n = 1;
    // Comparing two vec3 values has n = 1 and m = 3: three components read, one written.
    uint8_t m = 0;
    uint16_t dst = 0;
    uint8_t dswz[4] = {0, 1, 2, 3};
    // Operands an instruction does not use stay at register 0, which exists, so shade() can form
    // all three pointers before it looks at the op.
    Src a, b, c;
    // Index into the code of the instruction to go on with. It is unknown when a jump is emitted
    // and is filled in once the code it skips has been compiled.
    uint32_t target = 0;
};

using Reg = std::array<float, 4>;

// Ties a uniform's name to its place in the starting values. Samplers get no entry, since they
// have no register.
struct Uniform {
    std::string name;
    uint16_t reg;
    int dim;
};

class CompiledProgram : public FragmentProgram {
public:
    CompiledProgram(std::vector<Instr> code, std::vector<Reg> initial, std::vector<Uniform> uniforms)
        : code_(std::move(code)), initial_(std::move(initial)), uniforms_(std::move(uniforms)) {}

    // Each call sets every uniform anew: one that `values` lacks goes back to zero instead of
    // keeping its last value. Surplus floats are ignored and missing ones read as 0, so a vec3
    // given {1, 2} becomes (1, 2, 0). Names the shader never declared are passed over.
    void setUniforms(const std::map<std::string, std::vector<float>>& values) override {
        for (const Uniform& u : uniforms_) {
            Reg& r = initial_[u.reg];
            r.fill(0.f);
            auto it = values.find(u.name);
            if (it == values.end()) continue;
            for (int i = 0; i < u.dim && i < static_cast<int>(it->second.size()); ++i) r[i] = it->second[i];
        }
    }

    bool shade(const float texel[4], const float color[4], float out[4]) const override;

private:
    std::vector<Instr> code_;
    // What the registers hold when a fragment starts: constants, current uniforms, and zeros for
    // variables. Temporaries lie beyond its end and have no starting value.
    std::vector<Reg> initial_;
    std::vector<Uniform> uniforms_;
};

// Both tests fail for NaN, so it comes out as 0 and never reaches the output.
float clamp01(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// Returns false when the fragment is discarded, and `out` is then left as it was. All working
// state is on the stack, so calls do not disturb each other, but setUniforms() must not run during
// one because it changes the values copied here.
bool CompiledProgram::shade(const float texel[4], const float color[4], float out[4]) const {
    float r[kMaxRegisters][4];
    // Copies just the persistent registers. Temporaries above them stay uninitialised, which holds
    // up because the compiler emits the write of a temporary before any read of it.
    std::memcpy(r, initial_.data(), initial_.size() * sizeof(Reg));
    // The two inputs must follow the copy above, which has just put zeros in their registers.
    std::memcpy(r[kTexelReg], texel, sizeof(float) * 4);
    std::memcpy(r[kColorReg], color, sizeof(float) * 4);
    const size_t end = code_.size();
    size_t pc = 0;
    while (pc < end) {
        // Stepping pc before the switch makes the next instruction the default; a jump simply
        // overwrites it.
        const Instr& in = code_[pc++];
        const float* A = r[in.a.reg];
        const float* B = r[in.b.reg];
        const float* C = r[in.c.reg];
        const uint8_t* as = in.a.swz;
        const uint8_t* bs = in.b.swz;
        const uint8_t* cs = in.c.swz;
        const int n = in.n;
        // Results are gathered here and stored after the switch, because source and destination
        // may be the same register. In c.rg = c.gr a direct store would overwrite the old red
        // before green had read it.
        float t[4];
        switch (in.op) {
        case Op::Jump: pc = in.target; continue;
        case Op::JumpIfZero:
            if (A[as[0]] == 0.f) pc = in.target;
            continue;
        case Op::Discard: return false;
        case Op::Mov:
            for (int i = 0; i < n; ++i) t[i] = A[as[i]];
            break;
        case Op::Add:
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] + B[bs[i]];
            break;
        case Op::Sub:
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] - B[bs[i]];
            break;
        case Op::Mul:
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] * B[bs[i]];
            break;
        case Op::Div:
            // Division by zero follows float rules, giving an infinity or NaN that later
            // instructions carry along.
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] / B[bs[i]];
            break;
        case Op::Neg:
            for (int i = 0; i < n; ++i) t[i] = -A[as[i]];
            break;
        case Op::Not: t[0] = A[as[0]] == 0.f ? 1.f : 0.f; break;
        case Op::Lt: t[0] = A[as[0]] < B[bs[0]] ? 1.f : 0.f; break;
        case Op::Le: t[0] = A[as[0]] <= B[bs[0]] ? 1.f : 0.f; break;
        case Op::Gt: t[0] = A[as[0]] > B[bs[0]] ? 1.f : 0.f; break;
        case Op::Ge: t[0] = A[as[0]] >= B[bs[0]] ? 1.f : 0.f; break;
        case Op::Eq:
        case Op::Ne: {
            // One loop serves both ops. With NaN in either operand `same` is false, so == yields 0
            // and != yields 1.
            bool same = true;
            for (int i = 0; i < in.m; ++i) same = same && A[as[i]] == B[bs[i]];
            t[0] = same == (in.op == Op::Eq) ? 1.f : 0.f;
            break;
        }
        case Op::And: t[0] = A[as[0]] != 0.f && B[bs[0]] != 0.f ? 1.f : 0.f; break;
        case Op::Or: t[0] = A[as[0]] != 0.f || B[bs[0]] != 0.f ? 1.f : 0.f; break;
        case Op::Select:
            // Both B and C have been computed by now; this picks between them and skips no work.
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] != 0.f ? B[bs[i]] : C[cs[i]];
            break;
        case Op::Min:
            for (int i = 0; i < n; ++i) t[i] = std::fmin(A[as[i]], B[bs[i]]);
            break;
        case Op::Max:
            for (int i = 0; i < n; ++i) t[i] = std::fmax(A[as[i]], B[bs[i]]);
            break;
        case Op::Clamp:
            // The upper bound is applied last, so it wins if the bounds are crossed: clamp(0.5,
            // 0.8, 0.2) gives 0.2. As fmax prefers a number to NaN, a NaN value becomes the lower
            // bound.
            for (int i = 0; i < n; ++i) t[i] = std::fmin(std::fmax(A[as[i]], B[bs[i]]), C[cs[i]]);
            break;
        case Op::Mix:
            // C is the weight of B: mix(2.0, 6.0, 0.25) is 2 * 0.75 + 6 * 0.25 = 3.
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] * (1.f - C[cs[i]]) + B[bs[i]] * C[cs[i]];
            break;
        case Op::Abs:
            for (int i = 0; i < n; ++i) t[i] = std::fabs(A[as[i]]);
            break;
        case Op::Step:
            // The edge is the first argument and the value the second. A value equal to the edge
            // gives 1.
            for (int i = 0; i < n; ++i) t[i] = B[bs[i]] < A[as[i]] ? 0.f : 1.f;
            break;
        case Op::Floor:
            for (int i = 0; i < n; ++i) t[i] = std::floor(A[as[i]]);
            break;
        case Op::Fract:
            // Measured from the floor, so the result is not negative below zero either: -0.25 -
            // (-1) = 0.75.
            for (int i = 0; i < n; ++i) t[i] = A[as[i]] - std::floor(A[as[i]]);
            break;
        case Op::Pow:
            for (int i = 0; i < n; ++i) t[i] = std::pow(A[as[i]], B[bs[i]]);
            break;
        case Op::Sqrt:
            for (int i = 0; i < n; ++i) t[i] = std::sqrt(A[as[i]]);
            break;
        case Op::Dot: {
            float s = 0.f;
            for (int i = 0; i < in.m; ++i) s += A[as[i]] * B[bs[i]];
            t[0] = s;
            break;
        }
        }
        // The destination swizzle scatters the result, leaving other components alone. Writing
        // c.ga stores t[0] in component 1 and t[1] in component 3.
        float* D = r[in.dst];
        for (int i = 0; i < n; ++i) D[in.dswz[i]] = t[i];
    }
    // Clamped only here: while the program runs, gl_FragColor can hold values outside 0 to 1 and
    // be read back unclamped.
    for (int i = 0; i < 4; ++i) out[i] = clamp01(r[kFragColorReg][i]);
    return true;
}

// --- The source as tokens ---------------------------------------------------------------------

struct Token {
    // `number` counts for Number tokens alone. Keywords and type names arrive as Ident, and the
    // parser tells them apart by their text.
    enum Kind { Ident, Number, Punct, End } kind = End;
    std::string text;
    float number = 0.f;
    int line = 0;
};

struct CompileError {
    std::string message;
};

// The one way out for an error in the shader text. Because it never returns, callers go on as if
// the condition they tested held.
[[noreturn]] void fail(int line, const std::string& what) {
    throw CompileError{"line " + std::to_string(line) + ": " + what};
}

// Comments become spaces; the lines stay where they were.
std::string withoutComments(const std::string& s) {
    std::string out = s;
    size_t i = 0;
    while (i < out.size()) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            while (i < out.size() && out.compare(i, 2, "*/") != 0) {
                if (out[i] != '\n') out[i] = ' ';
                ++i;
            }
            // The comparison that ended the loop matched two characters, so i + 1 is within the
            // string.
            if (i < out.size()) out[i] = out[i + 1] = ' ', i += 2;
        } else {
            ++i;
        }
    }
    return out;
}

bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string shown(char c) {
    if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned char>(c));
    return hex;
}

// One conditional section: whether its first branch is taken, and whether it is in its #else.
struct Section {
    // Whether the text around the #ifdef was active, taken when the section opened. It keeps both
    // branches of a section off when an enclosing one is off.
    bool outerActive;
    bool taken;
    bool inElse;
    // For #ifndef GL_ES `taken` is false: the lines up to #else are skipped and those after it are
    // read.
    bool active() const { return outerActive && (inElse ? !taken : taken); }
};

// Appends the tokens of one line. Since lines are cut up one at a time, no token can run across a
// line end.
void lexLine(const std::string& line, int lineNo, std::vector<Token>& out) {
    static const char* const kTwoChar[] = {"+=", "-=", "*=", "/=", "<=", ">=", "==", "!=", "&&", "||"};
    static const char kOneChar[] = "{}()[];,.+-*/=<>!?:";
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (out.size() >= kMaxTokens) fail(lineNo, "the source is too long");
        Token t;
        t.line = lineNo;
        if (isIdentStart(c)) {
            size_t j = i;
            while (j < line.size() && isIdentChar(line[j])) ++j;
            t.kind = Token::Ident;
            t.text = line.substr(i, j - i);
            i = j;
        } else if (isDigit(c) || (c == '.' && i + 1 < line.size() && isDigit(line[i + 1]))) {
            size_t j = i;
            while (j < line.size() && isDigit(line[j])) ++j;
            // Digits may be missing on one side of the point: both "1." and ".5" are numbers. A
            // whole number such as 2 is a float as well, as there is no int type.
            if (j < line.size() && line[j] == '.') {
                ++j;
                while (j < line.size() && isDigit(line[j])) ++j;
            }
            // The exponent is taken only if a digit follows. In "1.5e-3" k passes the sign and the
            // 3, and j moves up to it; in "2e" j stays on the 'e' and the check below refuses the
            // text.
            if (j < line.size() && (line[j] == 'e' || line[j] == 'E')) {
                size_t k = j + 1;
                if (k < line.size() && (line[k] == '+' || line[k] == '-')) ++k;
                if (k < line.size() && isDigit(line[k])) {
                    while (k < line.size() && isDigit(line[k])) ++k;
                    j = k;
                }
            }
            t.kind = Token::Number;
            t.text = line.substr(i, j - i);
            t.number = std::strtof(t.text.c_str(), nullptr);
            // A number running straight into a letter is an error, not two tokens, which turns
            // away suffixes such as 1.0f and hexadecimal 0x10.
            if (j < line.size() && isIdentChar(line[j])) fail(lineNo, "unexpected '" + line.substr(i, j + 1 - i) + "'");
            i = j;
        } else {
            t.kind = Token::Punct;
            // Two-character operators are tried first, or "<=" would be read as '<' and '='.
            for (const char* two : kTwoChar)
                if (line.compare(i, 2, two) == 0) t.text = two;
            if (t.text.empty()) {
                // strchr also finds the terminator of kOneChar, hence the separate test for a zero
                // character. A lone '&' or '|' ends up here too, as just the doubled forms are
                // operators.
                if (!std::strchr(kOneChar, c) || c == '\0') fail(lineNo, "unexpected character " + shown(c));
                t.text = std::string(1, c);
            }
            i += t.text.size();
        }
        out.push_back(std::move(t));
    }
}

// The tokens of the active lines; GL_ES is the one name the preprocessor knows as defined.
std::vector<Token> lex(const std::string& source) {
    const std::string text = withoutComments(source);
    std::vector<Token> out;
    std::vector<Section> sections;
    int lineNo = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        const std::string line = text.substr(start, stop - start);
        ++lineNo;
        // Taken before the directive is handled: a section opened on this line needs the state
        // outside it.
        const bool active = sections.empty() || sections.back().active();
        const size_t first = line.find_first_not_of(" \t\r");
        // Directives are looked at in inactive text too, so nested sections keep their #else and
        // #endif paired.
        if (first != std::string::npos && line[first] == '#') {
            std::istringstream words(line.substr(first + 1));
            std::string directive, name, extra;
            words >> directive >> name >> extra;
            if (directive == "ifdef" || directive == "ifndef") {
                if (name.empty() || !extra.empty()) fail(lineNo, "#" + directive + " takes one name");
                if (sections.size() >= kMaxNesting) fail(lineNo, "#" + directive + " nested too deeply");
                const bool defined = name == "GL_ES";
                sections.push_back({active, directive == "ifdef" ? defined : !defined, false});
            } else if (directive == "else") {
                if (sections.empty() || sections.back().inElse) fail(lineNo, "#else without #ifdef");
                sections.back().inElse = true;
            } else if (directive == "endif") {
                if (sections.empty()) fail(lineNo, "#endif without #ifdef");
                sections.pop_back();
            } else if (active) {
                // Other directives, #define and #if among them, are refused where the text is
                // active and ignored where it is not.
                fail(lineNo, "unknown directive '#" + directive + "'");
            }
        } else if (active) {
            lexLine(line, lineNo, out);
        }
        start = stop + 1;
    }
    if (!sections.empty()) fail(lineNo, "#ifdef without #endif");
    Token end;
    end.line = lineNo;
    // The parser relies on this closing token: peek() returns it for any position past the end,
    // and next() never steps beyond it.
    out.push_back(end);
    return out;
}

// --- From tokens to instructions ---------------------------------------------------------------

struct Value {
    Src src;
    int dim = 1;
    bool isBool = false;
};

enum class SymbolKind { TexCoord, VertexColor, Sampler, Uniform, Local, Constant, FragColor };

struct Symbol {
    std::string name;
    SymbolKind kind;
    uint16_t reg;
    int dim;
};

// Componentwise calls return as many components as their widest argument; Reduce calls read that
// many and return a float.
enum class CallShape { Componentwise, Reduce };

struct Builtin {
    const char* name;
    Op op;
    int args;
    CallShape shape;
};

const Builtin kBuiltins[] = {
    {"min", Op::Min, 2, CallShape::Componentwise},
    {"max", Op::Max, 2, CallShape::Componentwise},
    {"clamp", Op::Clamp, 3, CallShape::Componentwise},
    {"mix", Op::Mix, 3, CallShape::Componentwise},
    {"abs", Op::Abs, 1, CallShape::Componentwise},
    {"step", Op::Step, 2, CallShape::Componentwise},
    {"floor", Op::Floor, 1, CallShape::Componentwise},
    {"fract", Op::Fract, 1, CallShape::Componentwise},
    {"pow", Op::Pow, 2, CallShape::Componentwise},
    {"sqrt", Op::Sqrt, 1, CallShape::Componentwise},
    {"dot", Op::Dot, 2, CallShape::Reduce},
};

struct TypeName {
    const char* name;
    int dim; // 0: sampler2D
};
const TypeName kTypes[] = {{"float", 1}, {"vec2", 2}, {"vec3", 3}, {"vec4", 4}, {"sampler2D", 0}};
// These two lists exist for better messages: a known but unsupported word is named as such instead
// of merely unexpected.
const char* const kUnsupportedTypes[] = {"int",   "bool", "ivec2", "ivec3", "ivec4", "bvec2",       "bvec3",
                                         "bvec4", "mat2", "mat3",  "mat4",  "void",  "samplerCube", "struct"};
const char* const kUnsupportedWords[] = {"for", "while", "do", "break", "continue", "switch", "in", "out", "inout"};
const char* const kPrecisions[] = {"lowp", "mediump", "highp"};

template <class Table> bool listed(const Table& table, const std::string& word) {
    for (const char* w : table)
        if (word == w) return true;
    return false;
}

struct Binary {
    const char* token;
    Op op;
};
const Binary kRelational[] = {{"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}};
const Binary kEquality[] = {{"==", Op::Eq}, {"!=", Op::Ne}};
const Binary kAdditive[] = {{"+", Op::Add}, {"-", Op::Sub}};
const Binary kMultiplicative[] = {{"*", Op::Mul}, {"/", Op::Div}};
// Plain "=" is listed as Mov, so assignment() finds all five operators in one table.
const Binary kCompound[] = {{"=", Op::Mov}, {"+=", Op::Add}, {"-=", Op::Sub}, {"*=", Op::Mul}, {"/=", Op::Div}};

// Makes a single pass over the tokens. A parse method both checks types and emits code, and
// returns a Value telling its caller where the result is. An instance serves for one run(), which
// moves its code and registers into the program.
class Compiler {
public:
    explicit Compiler(std::vector<Token> tokens) : toks_(std::move(tokens)) {}

    std::unique_ptr<FragmentProgram> run() {
        // Reserves the three fixed registers, so the first one handed out by persistent() is 3.
        initial_.assign(kFirstFreeReg, Reg{0.f, 0.f, 0.f, 0.f});
        scopes_.emplace_back();
        // Pushed directly, since declare() refuses names that begin with "gl_".
        scopes_.back().push_back({"gl_FragColor", SymbolKind::FragColor, kFragColorReg, 4});
        bool sawMain = false;
        while (peek().kind != Token::End) {
            // Taken before accept() moves on, so t still refers to the first word of the construct
            // in the branches below.
            const Token& t = peek();
            if (accept("precision")) {
                precision();
            } else if (accept("varying")) {
                varying();
            } else if (accept("uniform")) {
                uniform();
            } else if (t.text == "void") {
                next();
                if (sawMain) fail(t.line, "a second main()");
                expectWord("main");
                expect("(");
                accept("void");
                expect(")");
                mainLine_ = peek().line;
                expect("{");
                block();
                sawMain = true;
            } else if (startsDeclaration()) {
                // Initialisers of globals emit their code here, outside main(). Code runs in
                // source order, so those above main() are evaluated before its body, again for
                // each fragment.
                declaration();
            } else {
                unexpected(t);
            }
        }
        if (!sawMain) fail(peek().line, "no main()");
        // Any write counts, even one to a single component or inside a branch.
        if (!writesFragColor_) fail(mainLine_, "main() never writes gl_FragColor");
        // The end is known only now. A return becomes a jump to one past the last instruction,
        // which ends the loop in shade().
        for (size_t at : returns_) code_[at].target = static_cast<uint32_t>(code_.size());
        const size_t persistent = initial_.size();
        // The sum matters because both kinds share one register array; persistent() and temp()
        // each checked just their own count.
        if (persistent + maxTemps_ > static_cast<size_t>(kMaxRegisters))
            fail(peek().line, "the program needs more than " + std::to_string(kMaxRegisters) + " registers");
        // Temporaries can be placed only once the number of persistent registers is final. With 20
        // of those, temporary 0x8002 becomes register 22, while unflagged numbers stay as they
        // are.
        auto place = [persistent](uint16_t& reg) {
            if (reg & kTempFlag) reg = static_cast<uint16_t>(persistent + (reg & ~kTempFlag));
        };
        for (Instr& in : code_) {
            place(in.dst);
            place(in.a.reg);
            place(in.b.reg);
            place(in.c.reg);
        }
        return std::make_unique<CompiledProgram>(std::move(code_), std::move(initial_), std::move(uniforms_));
    }

private:
    // Tokens.
    const Token& peek(size_t ahead = 0) const {
        const size_t i = pos_ + ahead;
        return i < toks_.size() ? toks_[i] : toks_.back();
    }
    // The returned reference stays good after the step, as the token list does not change while
    // parsing.
    const Token& next() {
        const Token& t = peek();
        if (pos_ < toks_.size() - 1) ++pos_;
        return t;
    }
    bool accept(const char* text) {
        if (peek().kind == Token::End || peek().text != text) return false;
        next();
        return true;
    }
    [[noreturn]] void unexpected(const Token& t) const {
        if (t.kind == Token::End) fail(t.line, "unexpected end of the source");
        if (listed(kUnsupportedTypes, t.text)) fail(t.line, "type '" + t.text + "' is not supported");
        if (listed(kUnsupportedWords, t.text)) fail(t.line, "'" + t.text + "' is not supported");
        fail(t.line, "unexpected '" + t.text + "'");
    }
    void expect(const char* text) {
        if (!accept(text)) {
            const Token& t = peek();
            if (t.kind == Token::End) fail(t.line, std::string("expected '") + text + "' before the end of the source");
            fail(t.line, std::string("expected '") + text + "', not '" + t.text + "'");
        }
    }
    void expectWord(const char* text) { expect(text); }
    const Token& identifier() {
        if (peek().kind != Token::Ident) unexpected(peek());
        return next();
    }

    // Nesting guard for the recursive parts.
    struct Deeper {
        Compiler& c;
        explicit Deeper(Compiler& compiler) : c(compiler) {
            if (++c.depth_ > kMaxNesting) fail(c.peek().line, "nested too deeply");
        }
        ~Deeper() { --c.depth_; }
    };

    // Registers and code.
    uint16_t persistent(const Reg& init) {
        if (initial_.size() >= static_cast<size_t>(kMaxRegisters))
            fail(peek().line, "the program needs more than " + std::to_string(kMaxRegisters) + " registers");
        initial_.push_back(init);
        return static_cast<uint16_t>(initial_.size() - 1);
    }
    // Hands out a register that holds until temps_ is next set to 0. The flag keeps its number
    // apart from persistent ones until run() places it.
    uint16_t temp() {
        if (temps_ >= kMaxRegisters) fail(peek().line, "expression too large");
        const uint16_t r = static_cast<uint16_t>(kTempFlag | temps_++);
        if (temps_ > maxTemps_) maxTemps_ = temps_;
        return r;
    }
    // The reference is valid until the next emit(), which may move the whole vector. Callers
    // therefore parse their operands first and fill in the instruction at once; later changes go
    // through its index.
    Instr& emit(Op op, int n) {
        if (code_.size() >= kMaxInstructions) fail(peek().line, "the program is too long");
        code_.emplace_back();
        code_.back().op = op;
        code_.back().n = static_cast<uint8_t>(n);
        return code_.back();
    }
    Value constant(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Equal constants share a register, found by bit pattern. `true` and 1.0 share one as
        // well, because being a bool is noted in the Value and not in the register.
        auto it = constants_.find(bits);
        // All four components get the number, although the Value handed back is a scalar that
        // reads the first.
        uint16_t reg = it != constants_.end() ? it->second : (constants_[bits] = persistent(Reg{v, v, v, v}));
        Value out;
        out.src.reg = reg;
        return out;
    }
    // A scalar used beside a vector: its one component in every place.
    static Src spread(const Value& v) {
        // In v * c.g the scalar has swz[0] = 1 and becomes {1, 1, 1, 1}, so each component of v
        // meets green. Vectors pass through unchanged.
        Src s = v.src;
        if (v.dim == 1)
            for (int i = 1; i < 4; ++i) s.swz[i] = s.swz[0];
        return s;
    }
    Value result(uint16_t reg, int dim, bool isBool = false) {
        Value v;
        v.src.reg = reg;
        v.dim = dim;
        v.isBool = isBool;
        return v;
    }

    // Symbols.
    const Symbol* find(const std::string& name) const {
        // Goes from the innermost scope outwards, so a local hides a global of the same name.
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
            for (const Symbol& sym : *s)
                if (sym.name == name) return &sym;
        return nullptr;
    }
    // Checks just the innermost scope for duplicates: hiding an outer name is allowed, declaring
    // one twice side by side is not.
    void declare(const Token& at, Symbol sym) {
        for (const Symbol& s : scopes_.back())
            if (s.name == sym.name) fail(at.line, "'" + sym.name + "' is declared twice");
        if (listed(kUnsupportedWords, sym.name) || sym.name.compare(0, 3, "gl_") == 0 || typeDim(sym.name) >= 0)
            fail(at.line, "'" + sym.name + "' cannot be declared");
        scopes_.back().push_back(std::move(sym));
    }
    // Gives 1 to 4 for float and vectors, 0 for sampler2D and -1 for any other word. Callers test
    // > 0 where a value type is needed and >= 0 where any type name will do.
    static int typeDim(const std::string& word) {
        for (const TypeName& t : kTypes)
            if (word == t.name) return t.dim;
        return -1;
    }
    void skipPrecision() {
        while (peek().kind == Token::Ident && listed(kPrecisions, peek().text)) next();
    }
    int type() {
        skipPrecision();
        const Token& t = peek();
        const int dim = t.kind == Token::Ident ? typeDim(t.text) : -1;
        if (dim < 0) unexpected(t);
        next();
        return dim;
    }
    // A type name followed by "(" is a constructor call and so starts no declaration.
    bool startsDeclaration() const {
        const Token& t = peek();
        return t.kind == Token::Ident &&
               (t.text == "const" || listed(kPrecisions, t.text) || (typeDim(t.text) > 0 && peek(1).text != "("));
    }

    // Top level.
    void precision() {
        const Token& q = identifier();
        if (!listed(kPrecisions, q.text)) unexpected(q);
        type();
        expect(";");
    }
    void varying() {
        const Token& at = peek();
        const int dim = type();
        const Token& name = identifier();
        expect(";");
        // Name and type must both match, since shade() is handed no inputs but these two.
        if (name.text == "v_texCoord" && dim == 2) {
            // Register 0 is a placeholder: variable() refuses to read the coordinate, and
            // texture() checks only the symbol's kind.
            declare(name, {name.text, SymbolKind::TexCoord, 0, 2});
        } else if (name.text == "v_fragmentColor" && dim == 4) {
            declare(name, {name.text, SymbolKind::VertexColor, kColorReg, 4});
        } else {
            fail(at.line,
                 "varying '" + name.text + "' is not one this GPU feeds (vec2 v_texCoord, vec4 v_fragmentColor)");
        }
    }
    void uniform() {
        const int dim = type();
        const Token& name = identifier();
        expect(";");
        if (dim == 0) {
            declare(name, {name.text, SymbolKind::Sampler, 0, 0});
            return;
        }
        // Takes a persistent register, whose number run() leaves alone, so the entry below can
        // index the starting values directly.
        const uint16_t reg = persistent(Reg{0.f, 0.f, 0.f, 0.f});
        declare(name, {name.text, SymbolKind::Uniform, reg, dim});
        uniforms_.push_back({name.text, reg, dim});
    }

    // Statements.
    void block() {
        Deeper guard(*this);
        scopes_.emplace_back();
        while (!accept("}")) {
            // expect() fails here with a message about the end of the source. Without this a
            // missing brace would be reported by statement() instead.
            if (peek().kind == Token::End) expect("}");
            statement();
        }
        scopes_.pop_back();
    }
    void statement() {
        Deeper guard(*this);
        // Temporaries live no longer than a statement; whatever outlasts it is in a persistent
        // register. Statements needing 5 and 9 temporaries thus take up 9 registers in all, not
        // 14.
        temps_ = 0;
        const Token& t = peek();
        if (accept("{")) {
            block();
        } else if (accept(";")) {
        } else if (accept("precision")) {
            precision();
        } else if (accept("discard")) {
            expect(";");
            // Discard is a statement and not part of an expression, which is why both sides of ?:,
            // && and || can be computed without harm.
            emit(Op::Discard, 0);
        } else if (accept("return")) {
            expect(";");
            emit(Op::Jump, 0);
            // Remembered by index, for run() to aim at the end of the finished code.
            returns_.push_back(code_.size() - 1);
        } else if (accept("if")) {
            ifStatement();
        } else if (startsDeclaration()) {
            declaration();
        } else if (t.kind == Token::Ident && find(t.text)) {
            assignment();
        } else if (t.kind == Token::Ident && !listed(kUnsupportedTypes, t.text) && !listed(kUnsupportedWords, t.text) &&
                   typeDim(t.text) < 0) {
            fail(t.line, "unknown name '" + t.text + "'");
        } else {
            unexpected(t);
        }
    }
    void ifStatement() {
        expect("(");
        const Token& at = peek();
        const Value cond = expression();
        expect(")");
        if (!cond.isBool || cond.dim != 1) fail(at.line, "the condition of 'if' is not a bool");
        // Emitted before the branch is compiled. The branch reuses the temporaries from 0, so the
        // condition has to be consumed by then.
        Instr& jump = emit(Op::JumpIfZero, 0);
        jump.a = cond.src;
        // An index and not a reference, because compiling the branch can move the vector.
        const size_t skipThen = code_.size() - 1;
        scoped([this] { statement(); });
        if (accept("else")) {
            // Ends the first branch by jumping over the second. It has to come before skipThen is
            // aimed, so that a false condition lands just after it, on the first instruction of
            // the else branch.
            emit(Op::Jump, 0);
            const size_t skipElse = code_.size() - 1;
            code_[skipThen].target = static_cast<uint32_t>(code_.size());
            scoped([this] { statement(); });
            code_[skipElse].target = static_cast<uint32_t>(code_.size());
        } else {
            code_[skipThen].target = static_cast<uint32_t>(code_.size());
        }
    }
    // A branch's declarations end with it.
    template <class F> void scoped(F f) {
        scopes_.emplace_back();
        f();
        scopes_.pop_back();
    }
    void declaration() {
        const bool isConst = accept("const");
        const Token& at = peek();
        const int dim = type();
        if (dim == 0) fail(at.line, "a sampler2D is only a uniform");
        do {
            // Reset here as well as in statement(), because globals do not pass through there and
            // each name in a list starts afresh.
            temps_ = 0;
            const Token& name = identifier();
            // Without a value the variable reads as 0: its register starts so for each fragment,
            // and with no loops its declaration is never passed twice.
            const uint16_t reg = persistent(Reg{0.f, 0.f, 0.f, 0.f});
            if (accept("=")) {
                const Token& valueAt = peek();
                const Value v = expression();
                if (v.isBool || v.dim != dim)
                    fail(valueAt.line, "'" + name.text + "' is " + typeText(dim) + ", the value " + typeText(v));
                Instr& mov = emit(Op::Mov, dim);
                mov.dst = reg;
                mov.a = v.src;
            } else if (isConst) {
                fail(name.line, "const '" + name.text + "' needs a value");
            }
            // Declared after its value is parsed, so in `float x = x;` the right-hand x is the one
            // from an outer scope.
            declare(name, {name.text, isConst ? SymbolKind::Constant : SymbolKind::Local, reg, dim});
        } while (accept(","));
        expect(";");
    }
    void assignment() {
        const Token& name = next();
        const Symbol* sym = find(name.text);
        // Leaves uniforms, constants and the varyings read-only.
        if (sym->kind != SymbolKind::Local && sym->kind != SymbolKind::FragColor)
            fail(name.line, "'" + name.text + "' cannot be assigned");
        Value target = variable(*sym, name);
        if (accept(".")) {
            const Token& sw = identifier();
            target = swizzle(target, sw, true);
        }
        const Token& opTok = peek();
        Op op = Op::Mov;
        bool found = false;
        for (const Binary& b : kCompound)
            if (opTok.kind == Token::Punct && opTok.text == b.token) op = b.op, found = true;
        if (!found) unexpected(opTok);
        next();
        const Token& valueAt = peek();
        const Value v = expression();
        expect(";");
        // Plain assignment needs matching sizes, while a compound one also takes a float beside a
        // vector: c.rgb *= 0.5 is accepted, c.rgb = 0.5 is not.
        const bool fits = !v.isBool && (v.dim == target.dim || (op != Op::Mov && v.dim == 1));
        if (!fits) fail(valueAt.line, "'" + name.text + "' is " + typeText(target.dim) + ", the value " + typeText(v));
        Instr& in = emit(op, target.dim);
        in.dst = target.src.reg;
        // For c.bg *= 0.5 the swizzle {2, 1, 1, 1} serves as destination here and as the first
        // operand below, so each component is read from and returned to the same place. Only the
        // first two entries are used.
        std::memcpy(in.dswz, target.src.swz, 4);
        if (op == Op::Mov) {
            in.a = v.src;
        } else {
            in.a = target.src;
            in.b = spread(v);
        }
        if (sym->kind == SymbolKind::FragColor) writesFragColor_ = true;
    }

    static std::string typeText(int dim) { return dim == 1 ? "float" : "vec" + std::to_string(dim); }
    static std::string typeText(const Value& v) { return v.isBool ? "bool" : typeText(v.dim); }

    Value variable(const Symbol& sym, const Token& at) const {
        switch (sym.kind) {
        // fail() does not return, so these cases cannot run on into the next.
        case SymbolKind::TexCoord: fail(at.line, "v_texCoord is only read through texture2D");
        case SymbolKind::Sampler: fail(at.line, "sampler '" + sym.name + "' is only read through texture2D");
        default: break;
        }
        Value v;
        v.src.reg = sym.reg;
        v.dim = sym.dim;
        return v;
    }

    Value swizzle(const Value& v, const Token& sw, bool forWriting) const {
        static const char* const kSets[] = {"xyzw", "rgba", "stpq"};
        if (v.isBool) fail(sw.line, "a bool has no components");
        const std::string& s = sw.text;
        const char* set = nullptr;
        // The three sets share no letter, so the first letter settles which one applies to the
        // rest.
        for (const char* candidate : kSets)
            if (!s.empty() && std::strchr(candidate, s[0])) set = candidate;
        if (!set || s.size() > 4) fail(sw.line, "'" + s + "' is no swizzle");
        Value out;
        out.src.reg = v.src.reg;
        out.dim = static_cast<int>(s.size());
        bool used[4] = {false, false, false, false};
        for (size_t i = 0; i < s.size(); ++i) {
            const char* at = std::strchr(set, s[i]);
            // A letter from another set gets index 4, which no size exceeds, so mixed names such
            // as "xg" are refused by the same test as components the value lacks.
            const int index = at && s[i] ? static_cast<int>(at - set) : 4;
            if (index >= v.dim) fail(sw.line, "'" + s + "' is no swizzle of a " + typeText(v.dim));
            // Repeats are fine when reading, as in c.rrr, but a written component can take just
            // one value.
            if (forWriting && used[index]) fail(sw.line, "'" + s + "' names a component twice");
            used[index] = true;
            // Goes through the swizzle already there, so they chain. For c.bgr.r the first gives
            // {2, 1, 0, 0}, and its entry 0 is component 2, the blue of c.
            out.src.swz[i] = v.src.swz[index];
        }
        for (size_t i = s.size(); i < 4; ++i) out.src.swz[i] = out.src.swz[s.size() - 1];
        return out;
    }

    // Expressions, lowest precedence first.
    Value expression() {
        Deeper guard(*this);
        const Token& at = peek();
        Value cond = logicalOr();
        if (!accept("?")) return cond;
        const Value a = expression();
        expect(":");
        const Value b = expression();
        if (!cond.isBool || cond.dim != 1) fail(at.line, "the condition of '?' is not a bool");
        if (a.isBool != b.isBool || a.dim != b.dim)
            fail(at.line, "the two sides of '?' are " + typeText(a) + " and " + typeText(b));
        // The code for both sides has already been emitted, so both run for each fragment and the
        // condition only selects.
        Instr& in = emit(Op::Select, a.dim);
        in.dst = temp();
        // Spread because Select tests a condition per component: one bool has to decide for the
        // whole vector.
        in.a = spread(cond);
        in.b = a.src;
        in.c = b.src;
        return result(in.dst, a.dim, a.isBool);
    }
    Value logicalOr() {
        Value v = logicalAnd();
        while (peek().text == "||" && peek().kind == Token::Punct)
            v = logic(Op::Or, v, [this] { return logicalAnd(); });
        return v;
    }
    Value logicalAnd() {
        Value v = equality();
        while (peek().text == "&&" && peek().kind == Token::Punct) v = logic(Op::And, v, [this] { return equality(); });
        return v;
    }
    // Does not short-circuit: both operands are evaluated before the instruction. The operand
    // comes as a callable because it may be parsed only after the operator has been consumed.
    template <class F> Value logic(Op op, const Value& a, F operand) {
        const Token& t = next();
        const Value b = operand();
        if (!a.isBool || !b.isBool || a.dim != 1 || b.dim != 1) fail(t.line, "'" + t.text + "' joins two bools");
        Instr& in = emit(op, 1);
        in.dst = temp();
        in.a = a.src;
        in.b = b.src;
        return result(in.dst, 1, true);
    }
    const Binary* binaryAt(const Binary* begin, const Binary* end) const {
        if (peek().kind != Token::Punct) return nullptr;
        for (const Binary* b = begin; b != end; ++b)
            if (peek().text == b->token) return b;
        return nullptr;
    }
    // Compares whole values to one bool, so sizes must match and no float is spread. A chain
    // groups from the left: in a == b == c the bool from a == b is compared with c.
    Value equality() {
        Value v = relational();
        while (const Binary* b = binaryAt(std::begin(kEquality), std::end(kEquality))) {
            const Token& t = next();
            const Value w = relational();
            if (v.isBool != w.isBool || v.dim != w.dim)
                fail(t.line, "'" + t.text + "' compares " + typeText(v) + " with " + typeText(w));
            Instr& in = emit(b->op, 1);
            in.m = static_cast<uint8_t>(v.dim);
            in.dst = temp();
            in.a = v.src;
            in.b = w.src;
            v = result(in.dst, 1, true);
        }
        return v;
    }
    Value relational() {
        Value v = additive();
        while (const Binary* b = binaryAt(std::begin(kRelational), std::end(kRelational))) {
            const Token& t = next();
            const Value w = additive();
            if (v.isBool || w.isBool || v.dim != 1 || w.dim != 1) fail(t.line, "'" + t.text + "' compares two floats");
            Instr& in = emit(b->op, 1);
            in.dst = temp();
            in.a = v.src;
            in.b = w.src;
            v = result(in.dst, 1, true);
        }
        return v;
    }
    Value additive() {
        Value v = multiplicative();
        while (const Binary* b = binaryAt(std::begin(kAdditive), std::end(kAdditive))) {
            const Token& t = next();
            // Looping, rather than recursing on the right, makes a - b - c mean (a - b) - c.
            v = arithmetic(b->op, t, v, multiplicative());
        }
        return v;
    }
    Value multiplicative() {
        Value v = unary();
        while (const Binary* b = binaryAt(std::begin(kMultiplicative), std::end(kMultiplicative))) {
            const Token& t = next();
            v = arithmetic(b->op, t, v, unary());
        }
        return v;
    }
    // Works component by component, with a float spread beside a vector on either side: 2.0 * v
    // and v * 2.0 are both fine, vec2 + vec3 is not.
    Value arithmetic(Op op, const Token& t, const Value& a, const Value& b) {
        if (a.isBool || b.isBool || (a.dim != b.dim && a.dim != 1 && b.dim != 1))
            fail(t.line, "'" + t.text + "' cannot join " + typeText(a) + " and " + typeText(b));
        const int dim = a.dim > b.dim ? a.dim : b.dim;
        Instr& in = emit(op, dim);
        in.dst = temp();
        in.a = spread(a);
        in.b = spread(b);
        return result(in.dst, dim);
    }
    Value unary() {
        Deeper guard(*this);
        const Token& t = peek();
        if (t.kind == Token::Punct && (t.text == "-" || t.text == "+" || t.text == "!")) {
            next();
            // Recursing allows stacked signs such as !!b, and the guard above limits how many.
            const Value v = unary();
            if (t.text == "!") {
                if (!v.isBool || v.dim != 1) fail(t.line, "'!' takes a bool");
                Instr& in = emit(Op::Not, 1);
                in.dst = temp();
                in.a = v.src;
                return result(in.dst, 1, true);
            }
            if (v.isBool) fail(t.line, "'" + t.text + "' takes a number");
            // Unary plus hands back its operand and emits nothing.
            if (t.text == "+") return v;
            Instr& in = emit(Op::Neg, v.dim);
            in.dst = temp();
            in.a = v.src;
            return result(in.dst, v.dim);
        }
        return postfix();
    }
    Value postfix() {
        Value v = primary();
        while (accept(".")) v = swizzle(v, identifier(), false);
        return v;
    }
    Value primary() {
        const Token& t = peek();
        if (t.kind == Token::Number) {
            next();
            return constant(t.number);
        }
        if (accept("(")) {
            const Value v = expression();
            expect(")");
            return v;
        }
        if (t.kind != Token::Ident) unexpected(t);
        next();
        if (t.text == "true" || t.text == "false") {
            Value v = constant(t.text == "true" ? 1.f : 0.f);
            v.isBool = true;
            return v;
        }
        // Looked at before the symbol table, so a name followed by "(" is treated as a call even
        // if a variable has that name.
        if (peek().text == "(" && peek().kind == Token::Punct) return call(t);
        const Symbol* sym = find(t.text);
        if (!sym) fail(t.line, "unknown name '" + t.text + "'");
        return variable(*sym, t);
    }
    std::vector<Value> arguments() {
        std::vector<Value> args;
        expect("(");
        if (accept(")")) return args;
        do {
            // 16 is more than a constructor or builtin here can use; those check the exact number
            // themselves.
            if (args.size() >= 4 * 4) fail(peek().line, "too many arguments");
            args.push_back(expression());
        } while (accept(","));
        expect(")");
        return args;
    }
    // Tries texture2D, then constructors, then the builtin table. The remaining tests only choose
    // the message.
    Value call(const Token& name) {
        if (name.text == "texture2D") return texture(name);
        const int dim = typeDim(name.text);
        if (dim > 0) return construct(name, dim, arguments());
        for (const Builtin& b : kBuiltins)
            if (name.text == b.name) return builtin(name, b, arguments());
        if (find(name.text)) fail(name.line, "'" + name.text + "' is not a function");
        if (listed(kUnsupportedTypes, name.text)) fail(name.line, "type '" + name.text + "' is not supported");
        fail(name.line, "unknown function '" + name.text + "'");
    }
    Value texture(const Token& name) {
        expect("(");
        const Token& sampler = identifier();
        const Symbol* s = find(sampler.text);
        if (!s || s->kind != SymbolKind::Sampler) fail(sampler.line, "'" + sampler.text + "' is no sampler2D uniform");
        expect(",");
        const Token& coord = identifier();
        const Symbol* c = find(coord.text);
        // The coordinate must be the bare varying. The one texel handed to shade() was sampled
        // there, so a computed coordinate would have nothing to read.
        if (!c || c->kind != SymbolKind::TexCoord)
            fail(coord.line, "texture2D samples at v_texCoord only, not '" + coord.text + "'");
        expect(")");
        (void)name;
        // No instruction is needed, and repeated calls return the same register.
        return result(kTexelReg, 4);
    }
    Value construct(const Token& name, int dim, const std::vector<Value>& args) {
        if (args.empty()) fail(name.line, name.text + "() needs a value");
        Value first = args[0];
        // The number behind a bool is already 0 or 1, so dropping the mark is the whole
        // conversion: float(true) is 1.0.
        first.isBool = false;
        if (args.size() == 1 && (args[0].dim == 1 || args[0].dim >= dim)) {
            // One float fills every component; a longer vector gives its first ones.
            if (args[0].dim == 1) first.src = spread(first);
            // Set after spread(), which looks for a size of 1. The value keeps pointing at the
            // argument's register, so vec3(c) for a vec4 c costs nothing.
            first.dim = dim;
            return first;
        }
        const uint16_t reg = temp();
        int filled = 0;
        for (const Value& a : args) {
            if (filled >= dim) fail(name.line, name.text + "() is given more values than it has components");
            // The last argument may be cut short: vec3(a, b) with two vec2 values takes both of a
            // and the first of b. An argument after that is an error.
            const int take = a.dim < dim - filled ? a.dim : dim - filled;
            Instr& in = emit(Op::Mov, take);
            in.dst = reg;
            // For vec4(c.rgb, 1.0) the first Mov writes components 0 to 2, and the second, with
            // take = 1, writes component 3.
            for (int i = 0; i < take; ++i) in.dswz[i] = static_cast<uint8_t>(filled + i);
            in.a = a.src;
            filled += take;
        }
        if (filled < dim) fail(name.line, name.text + "() is given " + std::to_string(filled) + " components");
        return result(reg, dim);
    }
    Value builtin(const Token& name, const Builtin& b, const std::vector<Value>& args) {
        if (static_cast<int>(args.size()) != b.args)
            fail(name.line,
                 name.text + "() takes " + std::to_string(b.args) + " values, not " + std::to_string(args.size()));
        // The widest argument sets the size. A float in any position is then spread to it, as in
        // max(v, 0.0).
        int dim = 1;
        for (const Value& a : args) {
            if (a.isBool) fail(name.line, name.text + "() takes numbers");
            if (a.dim > dim) dim = a.dim;
        }
        for (const Value& a : args)
            if (a.dim != 1 && a.dim != dim) fail(name.line, name.text + "() is given vectors of different sizes");
        Instr& in = emit(b.op, b.shape == CallShape::Reduce ? 1 : dim);
        in.dst = temp();
        Src* srcs[] = {&in.a, &in.b, &in.c};
        // The arguments fill a, b and c in the order they are written, which is the order shade()
        // expects. The table's three-argument entries are the largest that fit.
        for (size_t i = 0; i < args.size(); ++i) *srcs[i] = spread(args[i]);
        if (b.shape == CallShape::Reduce) {
            in.m = static_cast<uint8_t>(dim);
            return result(in.dst, 1);
        }
        return result(in.dst, dim);
    }

    std::vector<Token> toks_;
    size_t pos_ = 0;
    int depth_ = 0;
    int mainLine_ = 0;
    bool writesFragColor_ = false;
    int temps_ = 0;
    // The most temporaries any one statement or declaration has used; run() reserves that many
    // above the persistent registers.
    int maxTemps_ = 0;
    std::vector<Instr> code_;
    std::vector<Reg> initial_;
    std::vector<Uniform> uniforms_;
    std::map<uint32_t, uint16_t> constants_;
    std::vector<std::vector<Symbol>> scopes_;
    std::vector<size_t> returns_;
};

} // namespace

// On failure returns null and, if `error` is given, stores the message there. On success `error`
// is not touched. Other exceptions, such as a failed allocation, pass through to the caller.
std::unique_ptr<FragmentProgram> FragmentProgram::compile(const std::string& source, std::string* error) {
    try {
        if (source.size() > kMaxSourceBytes)
            throw CompileError{"the source is longer than " + std::to_string(kMaxSourceBytes) + " bytes"};
        // A zero byte is refused for the whole source, comments and inactive sections included.
        if (source.find('\0') != std::string::npos) throw CompileError{"the source holds a zero byte"};
        return Compiler(lex(source)).run();
    } catch (const CompileError& e) {
        if (error) *error = e.message;
        return nullptr;
    }
}

} // namespace engine

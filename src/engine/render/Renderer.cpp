/*
 * Turns a draw list into OpenGL ES 2 calls. Textures are uploaded first, then all quads go into
 * one vertex buffer, and each batch becomes one draw call through an index buffer that is filled
 * once. Drawing on screen and capturing share this path; a capture only swaps in a framebuffer of
 * its own and reads the pixels back. Both advance the frame counter that dates each texture's last
 * use, but only drawing on screen drops the idle ones. Programs are built on first use and kept by
 * file name.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/base/Files.h"

namespace quorravel {

namespace {

/// A texture that has not been drawn for this long gives its memory back.
constexpr long IDLE_FRAMES = 180;

// Fixed locations, bound by name in every program, so the vertex layout set up for one program
// fits all the others.
enum Attribute : GLuint { POSITION, TEX_COORD, COLOR };

// Maps design points to clip space without turning them over, so y points up: with a design width
// of 960, x = 240 becomes 240 / 960 * 2 - 1 = -0.5.
constexpr const char* VERTEX_PROGRAM = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform vec2 u_designSize;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

// Half-precision coordinates cannot address every texel of a large sheet.
constexpr const char* PLAIN_FRAGMENT_PROGRAM = R"(
    precision highp float;
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

/// 0 when the fragment program does not compile or link.
GLuint buildProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_PROGRAM}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "a_position");
    glBindAttribLocation(program, TEX_COORD, "a_texCoord");
    glBindAttribLocation(program, COLOR, "a_color");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) glDeleteProgram(program);
    return linked ? program : 0;
}

// Leaves the new texture bound. Null pixels reserve the storage with undefined content, which is
// enough for a render target. ES 2 samples a texture whose sides are not powers of two only with
// clamped edges and no mipmap filter, so the parameters matter for more than looks.
GLuint makeTexture(int width, int height, const Color* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

// The renderer's side of a texture. It owns the GL name, and deletes it only while the renderer,
// and with it the context, still exists.
struct GlTexture : Texture::Upload {
    GlTexture(const Image& image, std::weak_ptr<bool> rendererAlive) : alive(std::move(rendererAlive)) {
        const Color clear{0, 0, 0, 0};
        // An empty image becomes one transparent texel, so a picture that could not be read draws
        // as nothing.
        name = image.pixels.empty() ? makeTexture(1, 1, &clear)
                                    : makeTexture(image.width, image.height, image.pixels.data());
    }
    ~GlTexture() override {
        // The renderer's flag is its last member and so is destroyed first; even the upload of its
        // own white texture then finds it expired and makes no GL call.
        if (!alive.expired()) glDeleteTextures(1, &name);
    }

    GLuint name;
    std::weak_ptr<bool> alive;
    long lastFrame = 0;
};

// Moves the start of the vertex data to the given quad, so that index 0 means that quad's first
// corner. ES 2 has no base vertex for indexed drawing, and 16-bit indices could not reach far into
// a long list. The pointers are offsets into the bound array buffer, so the vertex buffer must be
// bound first.
void pointAtQuad(int quad) {
    using Vertex = DrawList::Vertex;
    const auto at = [&](std::size_t member) { return reinterpret_cast<void*>(quad * sizeof(DrawList::Quad) + member); };
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

void withPixels(void (*setRectangle)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    setRectangle(whole(rect.left()), whole(rect.bottom()), whole(rect.right()) - whole(rect.left()),
                 whole(rect.top()) - whole(rect.bottom()));
}

}  // namespace

Renderer::Renderer() : white_(Image{1, 1, {Color::WHITE}}) {
    programs_[""] = buildProgram(PLAIN_FRAGMENT_PROGRAM);
    // Uploaded here and never listed among the uploaded textures, so it cannot be dropped as idle;
    // batches without a texture rely on it.
    white_.upload = std::make_unique<GlTexture>(white_.readPixels(), alive_);

    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::MAX_QUADS_PER_BATCH; ++quad) {
        // Two triangles for each quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The cast needs quad * 4 +
        // 3 to stay within 65535.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

// Everything that the renderer made goes with the host's context.
Renderer::~Renderer() = default;

// Uploading must come first, since playing the list uses each upload without checking for null.
void Renderer::render(const DrawList& list, Size designSize, const Rect& viewport) {
    uploadTextures(list);
    play(list, designSize, viewport);
    dropIdleTextures();
}

Image Renderer::capture(const DrawList& list, Size designSize, Size pixels) {
    // First, since a texture may itself be a capture.
    uploadTextures(list);

    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const GLuint target = makeTexture(image.width, image.height, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    play(list, designSize, {{}, pixels});
    // Must come before the framebuffer and its texture are deleted.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);

    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
    // GL returns the bottom row first, while images start at the top. With 5 rows, 0 and 4 are
    // swapped, then 1 and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::uploadTextures(const DrawList& list) {
    ++frame_;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.texture) continue;
        if (!batch.texture->upload) {
            batch.texture->upload = std::make_unique<GlTexture>(batch.texture->readPixels(), alive_);
            // The set compares owners, so a texture that is uploaded again after a reset is not
            // listed twice.
            uploaded_.insert(batch.texture);
        }
        static_cast<GlTexture&>(*batch.texture->upload).lastFrame = frame_;
    }
}

// The list holds weak pointers and keeps no texture alive. A texture last used in frame 20 is kept
// through frame 200 and loses its upload in frame 201; its entry goes in the same pass, and the
// next use lists it again.
void Renderer::dropIdleTextures() {
    std::erase_if(uploaded_, [this](const std::weak_ptr<Texture>& watched) {
        const auto texture = watched.lock();
        if (!texture || !texture->upload) return true;
        if (frame_ - static_cast<GlTexture&>(*texture->upload).lastFrame > IDLE_FRAMES) texture->upload.reset();
        return !texture->upload;
    });
}

void Renderer::play(const DrawList& list, Size designSize, const Rect& viewport) {
    // A clear obeys the scissor test, which the last batch of an earlier list may have left on. It
    // ignores the viewport, so the surface around it turns black too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    withPixels(glViewport, viewport);
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha, so the source is added as it is and only what
    // lies beneath is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads().size() * sizeof(DrawList::Quad)),
                 list.quads().data(), GL_STREAM_DRAW);
    for (const Attribute attribute : {POSITION, TEX_COORD, COLOR}) glEnableVertexAttribArray(attribute);

    // Clips are in design points, but the scissor takes pixels of the whole surface. With a scale
    // of 2 and a viewport that starts at 100, x = 10 becomes 120.
    const Transform toPixels{viewport.size.width / designSize.width,
                             0,
                             0,
                             viewport.size.height / designSize.height,
                             viewport.left(),
                             viewport.bottom()};
    const DrawList::Batch* previous = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        // Successive plain batches share the program already in use. Next to a batch with a shader
        // it is set again, since the file or the uniform values may differ.
        if (!previous || previous->shader || batch.shader) useProgram(batch.shader, designSize);
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            withPixels(glScissor, toPixels.apply(*batch.clip));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Texture& texture = batch.texture ? *batch.texture : white_;
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*texture.upload).name);
        pointAtQuad(batch.firstQuad);
        // Starts at the first index every time, because the attributes have been moved to the
        // batch's first quad.
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
        previous = &batch;
    }
}

void Renderer::useProgram(const std::optional<Shader>& shader, Size designSize) {
    const GLuint program = programFor(shader ? shader->file : "");
    glUseProgram(program);
    // Uniforms go to the program in use, so this must follow the switch. A name that the program
    // lacks has location -1, which GL ignores.
    glUniform2f(glGetUniformLocation(program, "u_designSize"), designSize.width, designSize.height);
    if (!shader) return;
    for (const auto& [name, value] : shader->uniforms) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (const Vec2* vector = std::get_if<Vec2>(&value)) {
            glUniform2f(location, vector->x, vector->y);
        } else {
            glUniform1f(location, std::get<float>(value));
        }
    }
}

unsigned Renderer::programFor(const std::string& file) {
    if (const auto known = programs_.find(file); known != programs_.end()) return known->second;
    const GLuint program = buildProgram(files().read(file).value_or("").c_str());
    if (!program) files().reportMissing("shader", file);
    // A program that failed is stored as the plain one, so it is reported once and not built again
    // for every batch.
    return programs_[file] = program ? program : programs_[""];
}

}  // namespace quorravel

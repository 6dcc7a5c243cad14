#pragma once

#include <GLES3/gl3.h>
#include <string_view>
#include <utility>

namespace orsk {

/// What a frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(int trianglesOfCall) { ++drawCalls, triangles += trianglesOfCall; }
};

namespace gl {

/// Owns one GL object, which is made with it and reads as its name. A context has to be current throughout.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)> class Handle {
public:
    Handle() { Make(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept { return std::swap(name, other.name), *this; }
    ~Handle() { Free(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The version and precision lines, then `prelude`, are put before each source.
class Program {
public:
    /// A source that does not compile is fatal.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }
    operator GLuint() const { return name; }

private:
    GLuint name;
};

/// A texture of fixed size, clamped at its edges and left bound. `format` is sized, such as `GL_RGBA8`.
Texture MakeTexture(int width, int height, GLenum format, GLenum filter = GL_LINEAR, int levels = 1);

/// Replaces the contents of the buffer that is bound to `target`.
template <class List> void Fill(GLenum target, const List& items, GLenum usage = GL_STREAM_DRAW) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof items[0]), items.data(), usage);
}

/// Feeds a shader input from the bound array buffer. Bytes are read as 0 to 1.
void Attribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset);

} // namespace gl
} // namespace orsk

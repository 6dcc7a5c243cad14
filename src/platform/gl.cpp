/*
 * Wraps the OpenGL ES 3.0 calls for building shader programs, creating textures and describing
 * vertex data. A program compiles its two stages, attaches them and then links; a failure in
 * either step ends in `Fatal` with the driver's report.
 */
#include "platform/gl.h"

#include "engine/text/log.h"

#include <array>
#include <string>

namespace orsk::gl {
namespace {

void Compile(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // GLSL ES wants `#version` on the first line, so the prelude can only follow it. The newline
    // after the prelude keeps a closing `#define` from running into the body.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source.append(prelude).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        Fatal("A shader does not compile: {0}", std::string(report.data()));
    }
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes away with the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : name(glCreateProgram()) {
    Compile(name, GL_VERTEX_SHADER, prelude, vertexSource);
    Compile(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(name);

    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> report{};
        glGetProgramInfoLog(name, report.size(), nullptr, report.data());
        Fatal("Two shaders do not link: {0}", std::string(report.data()));
    }
}

Texture MakeTexture(int width, int height, GLenum format, GLenum filter, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Fixes the size, format and number of levels for good; only the contents can change later.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // With several levels, `filter` decides magnification alone. The texture stays bound on
    // return.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Attribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Reads from the buffer bound to `GL_ARRAY_BUFFER`, with `offset` in bytes. Types other than
    // `GL_FLOAT` are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace orsk::gl

#pragma once
// A shader made the first time it is needed, so that a run that never needs it never compiles it, and
// tried only once: none where shaders cannot be made.

#include <SFML/Graphics/Shader.hpp>

#include <memory>

struct LazyShader {
    std::unique_ptr<sf::Shader> shader;
    bool tried = false;
};

// The shader of `source`, made at the first call with `prepare` (its uniforms, when given) run on it once;
// null when it could not be made, then and at every later call.
const sf::Shader* madeOnce(LazyShader& lazy, const char* source, sf::Shader::Type type,
                           void (*prepare)(sf::Shader&) = nullptr);

#include "shared/lazy_shader.h"

const sf::Shader* madeOnce(LazyShader& lazy, const char* source, sf::Shader::Type type,
                           void (*prepare)(sf::Shader&))
{
    if (!lazy.tried) {
        lazy.tried = true;
        auto shader = std::make_unique<sf::Shader>();
        if (sf::Shader::isAvailable() && shader->loadFromMemory(source, type)) {
            if (prepare)
                prepare(*shader);
            lazy.shader = std::move(shader);
        }
    }
    return lazy.shader.get();
}

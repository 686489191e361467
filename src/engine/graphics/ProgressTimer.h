#pragma once

#include <vector>

#include "engine/graphics/Vertex2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite by a percentage: a sweep around the midpoint from twelve o'clock (clockwise, or
// counter-clockwise when reversed), or a bar that grows from the midpoint along the axes of the change rate.
// Midpoint and change rate are fractions of the sprite; the default bar grows from the left.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ProgressTimer();
    ~ProgressTimer() override;

private:
    // A point of the sprite in fractions (0..1 each way) as a vertex of its quad.
    Vertex2D vertexAt(Vec2 fraction) const;
    void buildBar();
    void buildRadial();

    Ptr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine

#pragma once

#include "engine/render/billboard.h"
#include "engine/render/gradient.h"

namespace cinder {

CINDER_ENUM(Emission,
            Steady,  // has always been running
            Stream,  // begins whenever its object is shown
            Burst);  // all at once, whenever its object is shown

// A cloud of small pictures in its object's space. Where each one is follows from the time alone, so nothing is
// simulated and a cloud that is not drawn costs nothing.
class Particles final : public FacingPicture, public Listed<Particles> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float roll;  // degrees
        Color color;
    };

    Particles() : Listed(this) {}
    CINDER_FIELDS_AFTER(FacingPicture, _emission, _duration, _count, _life, _area, _velocity, _spread, _outward,
                        _gravity, _drag, _sway, _size, _spin, _color, Stretch);

    // Those that are alive now.
    std::vector<Particle> Alive() const;
    // None gets further than this from the object.
    float Reach() const;

    // Draws each as a streak: the seconds of its path that it covers.
    float Stretch = 0;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    std::optional<Particle> Sample(int index, double time) const;

    Emission _emission = Emission::Steady;
    float _duration = 0;  // of a stream; 0 for no end
    int _count = 12;      // alive at once
    float _life = 1;
    Vec3 _area{0};  // the box that they start in
    Vec3 _velocity{0};
    Vec3 _spread{0};     // the most that chance adds to the velocity, either way
    float _outward = 0;  // speed away from the middle, for each unit that one starts from it
    Vec3 _gravity{0};
    float _drag = 0;
    float _sway = 0;
    Vec2 _size{0.1f};  // at birth and at death
    float _spin = 0;   // degrees a second, at most
    Gradient _color;   // from birth to death

    uint32_t _seed = 0;
    double _shownAt = 0;
    int64_t _lastShownFrame = -2;
};

}  // namespace cinder

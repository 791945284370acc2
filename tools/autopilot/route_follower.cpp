// The steering controller. Depends on route_follower.h and the car's tuning.
#include "tools/autopilot/route_follower.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/platform.h"

namespace {

struct Point {
    double x, z;
};

double frameFactor() { return gameState().timing.frameFactor; }

double degreesOf(double radiansValue) { return radiansValue * 180.0 / tuning::pi; }

double wrap180(double a) {
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

Point offsetOf(double heading, double forward, double right) {
    const double t = heading * tuning::pi / 180.0;
    const double s = std::sin(t), c = std::cos(t);
    return {forward * s + right * c, -forward * c + right * s};
}

Point frontMidpoint(const CarState& car) {
    const Point o = offsetOf(car.heading, tuning::wheelForward, tuning::wheelRight / 2);
    return {car.x + o.x, car.z + o.z};
}

Point rearMidpoint(const CarState& car) {
    const Point o = offsetOf(car.heading, 0, tuning::wheelRight / 2);
    return {car.x + o.x, car.z + o.z};
}

// The speed to hold on the way to a waypoint: below half the top speed the
// car turns at its slow rate, so its turning circle shrinks with the speed.
int speedFor(const routes::Waypoint& w, double turn, double dist) {
    const int slow = turn > 90 && dist < 15 ? 80 : (turn > 60 ? 120 : (turn > 30 ? 160 : 100000));
    return w.speed > 0 ? std::min(w.speed, slow) : std::max(w.speed, -slow);
}

}  // namespace

bool holdsKey(const PilotKeys& keys, int key) {
    switch (key) {
    case 'W': return keys.forward;
    case 'S': return keys.back;
    case 'A': return keys.left;
    case 'D': return keys.right;
    case platform::KeySpace: return keys.brake;
    }
    return false;
}

RouteFollower followRoute(const routes::Route& route) {
    RouteFollower follower;
    follower.route = &route;
    return follower;
}

PilotKeys steer(RouteFollower& follower, const CarState& car, double now) {
    const auto& waypoints = follower.route->waypoints;
    PilotKeys keys;
    for (;;) {
        const routes::Waypoint& w = waypoints[follower.next];
        const bool reverse = w.speed < 0;
        const Point from = reverse ? rearMidpoint(car) : frontMidpoint(car);
        const double dist = std::hypot(w.x - from.x, w.z - from.z);
        const double wanted = degreesOf(std::atan2(w.x - from.x, -(w.z - from.z)));
        const double facing = reverse ? car.heading + 180 : car.heading;
        const double err = wrap180(wanted - facing);
        // A waypoint is reached when close, or when nearly close and already behind the car.
        const bool passed = dist < 2.5 * w.radius && std::abs(err) > 100;
        if ((dist < w.radius || passed) && follower.next + 1 < waypoints.size()) {
            ++follower.next;
            continue;
        }

        // A waypoint inside the car's turning circle: back up while turning, then try again.
        if (!reverse && follower.backingUntil < now && std::abs(err) > 110 && dist < 14)
            follower.backingUntil = now + 1.2;
        if (!reverse && follower.backingUntil >= now && (std::abs(err) < 50 || dist > 16)) follower.backingUntil = -1;
        if (follower.backingUntil >= now) {
            keys.back = car.speed > -120;
            // Backing up, A raises the heading.
            if (car.speed < 0) (err > 0 ? keys.left : keys.right) = true;
            return keys;
        }

        // Steering only helps once the car rolls the way it is meant to go.
        const bool rollingRightWay = reverse ? car.speed < 0 : car.speed > 0;
        // One frame of steering turns the car by its turn rate over the frame
        // factor: at low frame rates several degrees. An error smaller than
        // half of that is left alone, or the car swings from side to side.
        const double turnPerFrame = (std::abs(car.speed) < car.topSpeed / 2 ? 1.0 : 2.0) / frameFactor();
        if (std::abs(err) > std::max(1.5, turnPerFrame / 2) && rollingRightWay) {
            // Forward, D raises the heading; backing up, A does.
            ((err > 0) != reverse ? keys.right : keys.left) = true;
        }
        const int target = speedFor(w, std::abs(err), dist);
        if (!reverse) {
            if (car.speed < target - 10 || car.speed == 0)
                keys.forward = true;
            else if (car.speed > target + 40)
                keys.brake = true;
        } else {
            if (car.speed > target + 10 || car.speed == 0)
                keys.back = true;
            else if (car.speed < target - 40)
                keys.brake = true;
        }
        return keys;
    }
}

std::string describeCar(const CarState& car, const RouteFollower& follower) {
    std::ostringstream s;
    const Point m = frontMidpoint(car);
    s << "car at (" << car.x << ", " << car.z << ") heading " << car.heading << " speed " << car.speed << " wheels "
      << car.wheelHeights[0] << "/" << car.wheelHeights[2] << ", front axle (" << m.x << ", " << m.z
      << "), next waypoint " << follower.next;
    return s.str();
}

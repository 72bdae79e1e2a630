/*
 * Evaluates cubic Hermite curves as single float segments, float chains and integer chains.
 * Construction or Set turns end points and tangents into the coefficients A and B and caches them;
 * evaluation combines those with the start point and start tangent, so the end values act through
 * the cache alone. The static Spline functions compute the coefficients on each call instead. The
 * integer path repeats the float formulas with wrapping arithmetic and t in thousandths.
 */
#include "framework/CubicSpline.h"

#include <stdexcept>

#include "framework/IntWrap.h"

namespace KTN {

namespace {

template <class V>
V CalcA(const V& p0, const V& p1, const V& t0, const V& t1) {
    return 2.0f * (p0 - p1) + t0 + t1;
}
template <class V>
V CalcB(const V& p0, const V& p1, const V& t0, const V& t1) {
    return 3.0f * (p1 - p0) - 2.0f * t0 - t1;
}
template <class V>
V Point(const V& a, const V& b, const V& t0, const V& p0, float t) {
    return ((a * t + b) * t + t0) * t + p0;
}
template <class V>
V Tangent(const V& a, const V& b, const V& t0, float t) {
    return (3.0f * a * t + 2.0f * b) * t + t0;
}

// The coefficient formulas come in as function pointers, so float and wrapping integer chains
// share the checks and the loop. Each pair of neighbouring points makes one segment, so 4 points
// give 3 entries.
template <class V>
void CheckAndCache(const std::vector<V>& points, const std::vector<V>& tangents, std::vector<V>& a,
                   std::vector<V>& b, V (*calcA)(const V&, const V&, const V&, const V&),
                   V (*calcB)(const V&, const V&, const V&, const V&)) {
    // Has to come before the resizes: with no points, size() - 1 would wrap to a huge unsigned
    // value.
    if (points.size() < 2)
        throw std::invalid_argument("There must be at least 2 points to create a CubicSpline.");
    if (tangents.size() != points.size())
        throw std::invalid_argument("Points and Tangents must be of same size");
    a.resize(points.size() - 1);
    b.resize(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        a[i] = calcA(points[i], points[i + 1], tangents[i], tangents[i + 1]);
        b[i] = calcB(points[i], points[i + 1], tangents[i], tangents[i + 1]);
    }
}

// Integer vectors: component-wise 32-bit arithmetic that wraps instead of overflowing.

glm::ivec3 Add(const glm::ivec3& a, const glm::ivec3& b) {
    return {Core::IntWrap::Add(a.x, b.x), Core::IntWrap::Add(a.y, b.y), Core::IntWrap::Add(a.z, b.z)};
}
glm::ivec3 Sub(const glm::ivec3& a, const glm::ivec3& b) {
    return {Core::IntWrap::Sub(a.x, b.x), Core::IntWrap::Sub(a.y, b.y), Core::IntWrap::Sub(a.z, b.z)};
}
glm::ivec3 Mul(const glm::ivec3& a, int k) {
    return {Core::IntWrap::Mul(a.x, k), Core::IntWrap::Mul(a.y, k), Core::IntWrap::Mul(a.z, k)};
}
// v * t / 1000, truncating toward zero.
glm::ivec3 Scale(const glm::ivec3& v, int t) {
    // Multiplying before dividing keeps the fraction: 7 at t = 500 gives 3500 / 1000 = 3, while
    // dividing 500 by 1000 first would give 0.
    const glm::ivec3 product = Mul(v, t);
    return {Core::IntWrap::Div(product.x, CubicSplineInt::rangeMax),
            Core::IntWrap::Div(product.y, CubicSplineInt::rangeMax),
            Core::IntWrap::Div(product.z, CubicSplineInt::rangeMax)};
}
glm::ivec3 IntCalcA(const glm::ivec3& p0, const glm::ivec3& p1, const glm::ivec3& t0, const glm::ivec3& t1) {
    return Add(Add(Mul(Sub(p0, p1), 2), t0), t1);
}
glm::ivec3 IntCalcB(const glm::ivec3& p0, const glm::ivec3& p1, const glm::ivec3& t0, const glm::ivec3& t1) {
    return Sub(Sub(Mul(Sub(p1, p0), 3), Mul(t0, 2)), t1);
}
int ClampT(int t) {
    return t < 0 ? 0 : (t > CubicSplineInt::rangeMax ? CubicSplineInt::rangeMax : t);
}
glm::ivec3 IntPoint(const glm::ivec3& a, const glm::ivec3& b, const glm::ivec3& t0, const glm::ivec3& p0,
                    int t) {
    t = ClampT(t);
    // Each step scales back from thousandths before the next term is added. With p0 = 0, p1 = 100
    // and zero tangents, A = -200 and B = 300; t = 500 then gives -100, 100 and 50.
    glm::ivec3 v = Scale(a, t);
    v = Scale(Add(v, b), t);
    v = Scale(Add(v, t0), t);
    return Add(v, p0);
}

}  // namespace

// Writing the public P or T fields directly leaves the cached coefficients as they were; going
// through Set keeps both in step.
template <class V>
void SimpleCubicSplineOf<V>::Set(const V& p0, const V& p1, const V& t0, const V& t1) {
    P0 = p0;
    P1 = p1;
    T0 = t0;
    T1 = t1;
    cache_calcA = CalcA(p0, p1, t0, t1);
    cache_calcB = CalcB(p0, p1, t0, t1);
}
template <class V>
V SimpleCubicSplineOf<V>::Interpolate(float t) const {
    return Point(cache_calcA, cache_calcB, T0, P0, t);
}
template <class V>
V SimpleCubicSplineOf<V>::SplineTangent(float t) const {
    return Tangent(cache_calcA, cache_calcB, T0, t);
}
template <class V>
V SimpleCubicSplineOf<V>::Spline(const V& p0, const V& p1, const V& t0, const V& t1, float t) {
    return Point(CalcA(p0, p1, t0, t1), CalcB(p0, p1, t0, t1), t0, p0, t);
}

// The member bodies live in this source file, so other files link against these two
// instantiations; another V needs its own line.
template class SimpleCubicSplineOf<glm::vec3>;
template class SimpleCubicSplineOf<glm::vec2>;

CubicSpline::CubicSpline(std::vector<glm::vec3> points_, std::vector<glm::vec3> tangents_)
    : points(std::move(points_)), tangents(std::move(tangents_)) {
    // Reads the members, since the parameters have been moved from by now.
    CheckAndCache(points, tangents, cache_calcA, cache_calcB, &CalcA<glm::vec3>, &CalcB<glm::vec3>);
}
glm::vec3 CubicSpline::Interpolate(int i, float t) const {
    // The coefficient caches have no entry for the last point, which starts no segment: with 3
    // points, i = 2 throws. A negative i converts to a huge index and throws too.
    return Point(cache_calcA.at(i), cache_calcB.at(i), tangents.at(i), points.at(i), t);
}
glm::vec3 CubicSpline::SplineTangent(int i, float t) const {
    return Tangent(cache_calcA.at(i), cache_calcB.at(i), tangents.at(i), t);
}
glm::vec3 CubicSpline::Spline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& t0,
                              const glm::vec3& t1, float t) {
    return SimpleCubicSpline::Spline(p0, p1, t0, t1, t);
}

CubicSplineInt::CubicSplineInt(std::vector<glm::ivec3> points_, std::vector<glm::ivec3> tangents_)
    : points(std::move(points_)), tangents(std::move(tangents_)) {
    CheckAndCache(points, tangents, cache_calcA, cache_calcB, &IntCalcA, &IntCalcB);
}
glm::ivec3 CubicSplineInt::Interpolate(int i, int t) const {
    return IntPoint(cache_calcA.at(i), cache_calcB.at(i), tangents.at(i), points.at(i), t);
}
glm::ivec3 CubicSplineInt::SplineTangent(int i, int t) const {
    t = ClampT(t);
    // Same nesting as the float tangent. With A = -200, B = 300, zero tangents and t = 500, -600
    // scales to -300, adding 600 gives 300, and that scales to 150.
    glm::ivec3 v = Scale(Mul(cache_calcA.at(i), 3), t);
    v = Scale(Add(v, Mul(cache_calcB.at(i), 2)), t);
    return Add(v, tangents.at(i));
}
glm::ivec3 CubicSplineInt::Spline(const glm::ivec3& p0, const glm::ivec3& p1, const glm::ivec3& t0,
                                  const glm::ivec3& t1, int t) {
    return IntPoint(IntCalcA(p0, p1, t0, t1), IntCalcB(p0, p1, t0, t1), t0, p0, t);
}

}  // namespace KTN

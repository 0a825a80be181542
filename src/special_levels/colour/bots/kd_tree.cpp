/*
 * Builds a balanced tree by splitting the points at their median, and searches it by going down
 * the likelier side first. Add() only collects points, so they are not found until Rebuild() has
 * run. A search keeps its best point and distance in members, so two searches on one tree must not
 * overlap.
 */
#include "special_levels/colour/bots/kd_tree.h"

namespace Cragspire::BotSystem {

namespace {

float AxisOf(Vec3 point, int axis) {
    return axis >= 0 && axis < 3 ? point[axis] : 0;
}

}  // namespace

KdTree::KdTree(DistanceFunc distanceFunc, CoordFunc getCoord)
    : _distanceFunc(std::move(distanceFunc)),
      _getCoord(getCoord ? std::move(getCoord) : CoordFunc(AxisOf)),
      _currentPoint(TargetPointData::Empty()) {}

void KdTree::Rebuild() {
    _root = BuildTree(_points, 0);
}

std::unique_ptr<KdTree::Node> KdTree::BuildTree(std::vector<TargetPointData>& points, int depth) {
    if (points.empty()) return nullptr;
    const int axis = depth % Dimensions;
    std::ranges::sort(points, {}, [&](TargetPointData& point) { return Coord(point, axis); });
    // For an even count, the upper of the two in the middle.
    const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
    // The median goes into the node and into neither half. Sorted values 1, 3, 5, 7, 9 give a node
    // of 5, with 1 and 3 to the left and 7 and 9 to the right.
    std::vector<TargetPointData> before(points.begin(), middle);
    std::vector<TargetPointData> after(middle + 1, points.end());
    auto node = std::make_unique<Node>(Node{.Point = *middle});
    node->Left = BuildTree(before, depth + 1);
    node->Right = BuildTree(after, depth + 1);
    return node;
}

TargetPointData& KdTree::FindNearest(Vec3 query) {
    // Only the distance is reset, so an empty tree returns the earlier point. The reference
    // returned is to a member that the next search may overwrite.
    _bestDist = std::numeric_limits<float>::max();
    Search(_root.get(), query, 0);
    return _currentPoint;
}

void KdTree::Search(Node* node, Vec3 query, int depth) {
    if (!node) return;
    const float distance = _distanceFunc(node->Point, query);
    // Of two as near, the first met stays.
    if (distance < _bestDist) {
        _bestDist = distance;
        _currentPoint = node->Point;
    }
    const int axis = depth % Dimensions;
    const float gap = _getCoord(query, axis) - Coord(node->Point, axis);
    Node* nearSide = gap < 0 ? node->Left.get() : node->Right.get();
    Node* farSide = gap < 0 ? node->Right.get() : node->Left.get();
    Search(nearSide, query, depth + 1);
    // The gap is squared, so the distance function must return squared distances too. With a best
    // of 9, a gap of 2 gives 4 and the far side is searched; a gap of 4 gives 16 and it is
    // skipped.
    if (gap * gap < _bestDist) Search(farSide, query, depth + 1);
}

}  // namespace Cragspire::BotSystem

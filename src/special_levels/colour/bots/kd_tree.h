#pragma once

#include <functional>

#include "bots/routes/target_point_data.h"

namespace Cragspire::BotSystem {

/// Finds the nearest of a set of markers, by halving space along x, y and z in turn.
class KdTree {
public:
    using DistanceFunc = std::function<float(TargetPointData&, Vec3)>;
    using CoordFunc = std::function<float(Vec3, int)>;

    /// Without `getCoord` axis 0 is x, 1 is y, 2 is z, and any other 0.
    explicit KdTree(DistanceFunc distanceFunc, CoordFunc getCoord = {});

    void Add(const TargetPointData& point) { _points.push_back(point); }
    /// Call it after adding; it sorts the points.
    void Rebuild();
    /// The best point of the last search that found one, or the empty data before any.
    TargetPointData& FindNearest(Vec3 query);

private:
    struct Node {
        TargetPointData Point;
        std::unique_ptr<Node> Left;
        std::unique_ptr<Node> Right;
    };

    std::unique_ptr<Node> BuildTree(std::vector<TargetPointData>& points, int depth);
    void Search(Node* node, Vec3 query, int depth);
    float Coord(TargetPointData& point, int axis) { return _getCoord(point.TargetPosition(), axis); }

    static constexpr int Dimensions = 3;

    std::vector<TargetPointData> _points;
    DistanceFunc _distanceFunc;
    CoordFunc _getCoord;
    std::unique_ptr<Node> _root;
    TargetPointData _currentPoint;
    float _bestDist = 0;
};

}  // namespace Cragspire::BotSystem

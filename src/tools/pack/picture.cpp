/*
 * Reads size, scale, border and pivot from the attributes of an SVG's root element, and makes from
 * them a PNG and the sprite's JSON description. Numbers does the parsing and checking for both, so
 * a malformed attribute is reported with the file's path before it reaches the converter or the
 * description.
 */
#include "tools/pack/picture.h"

#include <cmath>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "tools/pack/workbench.h"

namespace Pack {
namespace {

// The largest texture that every graphics card takes.
constexpr double kLongestSide = 8192;

// The numbers in an attribute of the root element, which must be as many as in `fallback`.
std::vector<double> Numbers(const SourceFile& svg, std::string_view name,
                            std::vector<double> fallback) {
  // The value is matched lazily so that a closing "px" falls into its own group: "64px" gives 64.
  static const std::regex kAttribute(R"(([\w:-]+)\s*=\s*["']([^"']*?)(px)?["'])");
  const size_t start = svg.bytes.find("<svg");
  if (start == std::string::npos) throw ContentError(svg.path, "has no <svg> element");
  const std::string root = svg.bytes.substr(start, svg.bytes.find('>', start) - start);

  for (std::sregex_iterator match(root.begin(), root.end(), kAttribute), end; match != end;
       ++match) {
    if (match->str(1) != name) continue;
    std::istringstream text(match->str(2));
    for (double& number : fallback) text >> number;
    // Too few numbers make the stream fail, and anything left over is caught by reading on. Spaces
    // separate the numbers; "0.5,0.5" is refused.
    if (std::string rest; !text || text >> rest) {
      throw ContentError(svg.path, fmt::format("{} must be {} number(s)", name, fallback.size()));
    }
  }
  return fallback;
}

double Side(const SourceFile& svg, std::string_view name) {
  // The fallback of 0 makes a missing attribute fail the same test as a size of 0.
  const double side = Numbers(svg, name, {0})[0];
  if (side <= 0) throw ContentError(svg.path, fmt::format("the <svg> element needs a {}", name));
  return side;
}

std::string Pixels(const SourceFile& svg, std::string_view name) {
  // Rounded up to whole pixels: a width of 33 at a scale of 1.5 is 49.5 and becomes 50.
  const double pixels = std::ceil(Side(svg, name) * Numbers(svg, "data-scale", {1})[0]);
  if (pixels < 1 || pixels > kLongestSide) {
    throw ContentError(svg.path, fmt::format("the {} must be 1 to {} pixels", name, kLongestSide));
  }
  return fmt::format("{}", pixels);
}

}  // namespace

std::string RenderPicture(const SourceFile& svg) {
  const Workbench bench(svg);
  const std::string png = bench.File("picture.png");
  bench.Run({"rsvg-convert", "--width", Pixels(svg, "width"), "--height", Pixels(svg, "height"),
             "--output", png, bench.CopyOfSource()});
  return bench.Read(png);
}

std::string SpriteMeta(const SourceFile& svg) {
  // In the SVG's own units, without data-scale, so a sharper picture keeps its size and border.
  const double width = Side(svg, "width");
  const double height = Side(svg, "height");
  const std::vector<double> border = Numbers(svg, "data-border", {0, 0, 0, 0});
  // The first and third numbers share the width, the second and fourth the height: 40 and 40 do
  // not fit into 64.
  if (border[0] + border[2] > width || border[1] + border[3] > height) {
    throw ContentError(svg.path, "data-border is larger than the picture");
  }
  // Doubled braces stand for single ones in the result, as in
  // {"size":[64,32],"border":[8,0,8,0],"pivot":[0.5,0.5]}.
  return fmt::format(R"({{"size":[{},{}],"border":[{}],"pivot":[{}]}})", width, height,
                     fmt::join(border, ","),
                     fmt::join(Numbers(svg, "data-pivot", {0.5, 0.5}), ","));
}

}  // namespace Pack

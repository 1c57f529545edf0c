/*
 * Checks the triangles and texture coordinates Image makes for filled, radial and sliced pictures.
 * The first tests call the static builders with a bare rectangle; the later ones set up an Image
 * on a node, so that its size, sprite and template values take part. Positions have y going up
 * while texture v goes down, so the bottom of a picture has v = 1. Corner checks show where the
 * shape lies, and the area sum shows that the triangles fill it. A mesh is cleared before it is
 * used again, so vertex numbers start from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

// An opaque white sprite, since every byte is 255. The border goes left, bottom, right, top, the
// order effectiveBorder is compared in.
SpritePtr makeSprite(int w, int h, std::array<float, 4> border = {0, 0, 0, 0}) {
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>();
    s->pixels->width = w;
    s->pixels->height = h;
    // The cast comes first so that the product is worked out in size_t and not in int.
    s->pixels->rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    s->borderLeft = border[0];
    s->borderBottom = border[1];
    s->borderRight = border[2];
    s->borderTop = border[3];
    return s;
}

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// Area covered by a mesh's triangles.
float area(const Mesh& m) {
    float sum = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].pos, b = m.vertices[m.indices[i + 1]].pos, c = m.vertices[m.indices[i + 2]].pos;
        // Half the cross product of two edges. fabs makes the winding irrelevant; an overlap
        // counts twice, so it shows as too large a sum.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

const Rect kRect{-50, -50, 100, 100};

TEST(ImageFill, HorizontalFromEachSide) {
    Mesh m;
    Image::buildHorizontalOrVertical(m, kRect, false, Image::OriginLeft, 0.25f, {});
    ASSERT_EQ(m.vertices.size(), 4u);
    expectNear(m.vertices[0].pos, {-50, -50});
    // A quarter of the width 100 is 25, so the right edge is at -50 + 25. Vertex 0 is the
    // bottom-left corner and vertex 2 the top-right.
    expectNear(m.vertices[2].pos, {-25, 50});
    EXPECT_NEAR(m.vertices[2].uv.x, 0.25f, 1e-5f);  // the picture is cut, not squeezed

    m.clear();
    Image::buildHorizontalOrVertical(m, kRect, false, Image::OriginRight, 0.5f, {});
    // Filling from the right keeps the right half, so the quad starts at x 0 with u 0.5.
    expectNear(m.vertices[0].pos, {0, -50});
    expectNear(m.vertices[2].pos, {50, 50});
    EXPECT_NEAR(m.vertices[0].uv.x, 0.5f, 1e-5f);

    m.clear();
    Image::buildHorizontalOrVertical(m, kRect, true, Image::OriginBottom, 0.5f, {});
    expectNear(m.vertices[2].pos, {50, 0});
    EXPECT_NEAR(m.vertices[2].uv.y, 0.5f, 1e-5f);  // texture rows run downwards

    m.clear();
    Image::buildHorizontalOrVertical(m, kRect, false, Image::OriginLeft, 0, {});
    // An amount of 0 gives no quad at all, not one of zero width.
    EXPECT_TRUE(m.vertices.empty());
}

TEST(ImageFill, RadialFromTopClockwise) {
    struct Case { float amount; std::vector<Vec2> rim; };
    // Rim points in clockwise order from the top middle. The full circle repeats its first point
    // at the end, which closes the last triangle: 6 rim points and the centre make 7 vertices.
    const Case cases[] = {
        {0.25f, {{0, 50}, {50, 50}, {50, 0}}},
        {0.5f, {{0, 50}, {50, 50}, {50, -50}, {0, -50}}},
        {1.0f, {{0, 50}, {50, 50}, {50, -50}, {-50, -50}, {-50, 50}, {0, 50}}},
    };
    for (const Case& c : cases) {
        Mesh m;
        Image::buildRadial(m, kRect, Image::RadialTop, true, c.amount, {});
        ASSERT_EQ(m.vertices.size(), c.rim.size() + 1) << c.amount;
        expectNear(m.vertices[0].pos, {0, 0});  // the fan's centre
        for (size_t i = 0; i < c.rim.size(); ++i) expectNear(m.vertices[i + 1].pos, c.rim[i]);
        // By symmetry each quarter turn sweeps a quarter of the square: 0.25 gives 2500.
        EXPECT_NEAR(area(m), 10000 * c.amount, 1e-2f) << c.amount;
    }
}

TEST(ImageFill, RadialCounterClockwiseAndOtherOrigin) {
    Mesh m;
    Image::buildRadial(m, kRect, Image::RadialTop, false, 0.25f, {});
    ASSERT_EQ(m.vertices.size(), 4u);
    expectNear(m.vertices[2].pos, {-50, 50});
    expectNear(m.vertices[3].pos, {-50, 0});

    m.clear();
    // A rectangle that is not square: the quarter from the bottom middle to the left middle is 100
    // x 50.
    Image::buildRadial(m, {0, 0, 200, 100}, Image::RadialBottom, true, 0.25f, {});
    expectNear(m.vertices[1].pos, {100, 0});  // bottom middle
    expectNear(m.vertices[3].pos, {0, 50});   // a quarter on: middle of the left side
    EXPECT_NEAR(area(m), 5000, 1e-2f);
}

TEST(ImageSliced, NineQuadsWithBorderUvs) {
    Mesh m;
    Image::buildSliced(m, {0, 0, 200, 100}, {40, 40}, {10, 10, 10, 10}, {});
    // Nine quads with four vertices each; neighbours do not share corners.
    ASSERT_EQ(m.vertices.size(), 36u);
    std::set<float> xs, ys;
    for (auto& v : m.vertices) {
        xs.insert(v.pos.x);
        ys.insert(v.pos.y);
    }
    // The inner edges lie one border inside: 200 - 10 = 190, and 100 - 10 = 90 for y.
    EXPECT_EQ(xs, (std::set<float>{0, 10, 190, 200}));
    EXPECT_EQ(ys, (std::set<float>{0, 10, 90, 100}));
    // The bottom-left corner shows the sprite's bottom-left 10 x 10 pixels unscaled.
    EXPECT_NEAR(m.vertices[0].uv.x, 0, 1e-5f);
    EXPECT_NEAR(m.vertices[0].uv.y, 1, 1e-5f);
    // 10 of 40 pixels is u 0.25; v counts from the top, so 1 - 0.25 = 0.75.
    EXPECT_NEAR(m.vertices[2].uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(m.vertices[2].uv.y, 0.75f, 1e-5f);
    EXPECT_NEAR(area(m), 20000, 1e-2f);
}

TEST(ImageSliced, BordersShrinkWhenTheNodeIsSmaller) {
    Mesh m;
    Image::buildSliced(m, {0, 0, 20, 100}, {40, 40}, {15, 10, 5, 10}, {});
    std::set<float> xs;
    for (auto& v : m.vertices) xs.insert(v.pos.x);
    // 15 + 5 fills the width exactly: no middle column, borders unscaled.
    EXPECT_EQ(xs, (std::set<float>{0, 15, 20}));
    m.clear();
    Image::buildSliced(m, {0, 0, 10, 100}, {40, 40}, {15, 10, 5, 10}, {});
    xs.clear();
    for (auto& v : m.vertices) xs.insert(v.pos.x);
    // Borders of 20 in a width of 10 are halved to 7.5 and 2.5. The two inner edges then meet at
    // 7.5, which leaves three distinct values.
    EXPECT_EQ(xs, (std::set<float>{0, 7.5f, 10}));  // kept in proportion 3:1
    EXPECT_NEAR(area(m), 1000, 1e-2f);
}

// Nodes made here live in the one shared World, so it is emptied before the next test.
class ImageComponent : public ::testing::Test {
protected:
    void TearDown() override { World::get().clear(); }
};

TEST_F(ImageComponent, SlicedHorizontalFillCropsTheSlices) {
    Node* n = Node::create("bar");
    n->setSize({200, 40});
    auto* img = n->addComponent<Image>();
    img->sprite = makeSprite(40, 40, {10, 10, 10, 10});
    img->type = Image::Type::Sliced;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    Mesh m;
    img->buildMesh(m);
    float maxX = -1e9f;
    for (auto& v : m.vertices) maxX = std::max(maxX, v.pos.x);
    EXPECT_NEAR(maxX, 0, 1e-3f);  // the node is centred on its pivot: half is x in [-100, 0]
    // Half of 200 times the full height 40; the fill cuts the slices but leaves the height alone.
    EXPECT_NEAR(area(m), 4000, 1e-2f);
}

TEST_F(ImageComponent, PreserveAspectNativeSizeAndPreferredSize) {
    Node* n = Node::create("pic");
    n->setSize({200, 200});
    auto* img = n->addComponent<Image>();
    // Without a sprite there is no size to prefer, so the optional is empty.
    EXPECT_FALSE(img->preferredSize().has_value());
    img->sprite = makeSprite(100, 50);
    img->preserveAspect = true;
    Mesh m;
    img->buildMesh(m);
    // The 100 x 50 sprite grows by min(200 / 100, 200 / 50) = 2 to 200 x 100 and is centred, so y
    // runs from -50 to 50.
    expectNear(m.vertices[0].pos, {-100, -50});
    expectNear(m.vertices[2].pos, {100, 50});
    img->setNativeSize();
    EXPECT_EQ(n->size(), (Vec2{100, 50}));
    EXPECT_EQ(*img->preferredSize(), (Vec2{100, 50}));
    EXPECT_TRUE(img->catchesPointer());
}

TEST_F(ImageComponent, ReadsItsTemplateValues) {
    auto sprite = makeSprite(64, 32, {1, 2, 3, 4});
    const Json j = Json::parse(R"({"sprite":"Images/a.png","color":"#FF000080","imageType":"Sliced","border":[5,6,7,8],
        "fillMethod":"Radial360","fillAmount":1.5,"fillOrigin":"Left","fillClockwise":false,
        "preserveAspect":true,"raycastTarget":false,"nativeSize":true})");
    // The lookup answers for this one path only, so the sprite check also proves that the path was
    // passed on unchanged.
    Props props(j, [&](const std::string& a) { return a == "Images/a.png" ? sprite : nullptr; });
    Node* n = Node::create("pic");
    auto* img = n->addComponent<Image>();
    img->readProps(props);
    EXPECT_EQ(img->sprite, sprite);
    EXPECT_NEAR(img->color.r, 1, 1e-5f);
    EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(img->type, Image::Type::Sliced);
    // The template's border wins over the sprite's own 1, 2, 3, 4.
    EXPECT_EQ(img->effectiveBorder(), (std::array<float, 4>{5, 6, 7, 8}));
    EXPECT_EQ(img->fillMethod, Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(img->fillAmount, 1);  // clamped
    // With a radial method, "Left" has to be read as the radial origin.
    EXPECT_EQ(img->fillOrigin, Image::RadialLeft);
    EXPECT_FALSE(img->fillClockwise);
    EXPECT_TRUE(img->preserveAspect);
    EXPECT_FALSE(img->catchesPointer());
    // nativeSize took the node's size from the sprite's pixels.
    EXPECT_EQ(n->size(), (Vec2{64, 32}));
    // The pointer leads to the image's own colour field, not to a copy.
    EXPECT_EQ(img->tintColor(), &img->color);
}

}  // namespace

/*
 * Checks the node tree: sibling order, moves between parents, lookup by name or path, and turning
 * a child into a root. Nodes created without a parent become roots of the one global world, so the
 * fixture clears it before and after each test. The order of children is compared as one string of
 * their joined names.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override { World::get().clear(); }
    void TearDown() override { World::get().clear(); }
};

// Names are joined without a separator, so one-letter names keep the result readable.
std::string childNames(const Node* n) {
    std::string s;
    for (int i = 0; i < n->childCount(); ++i) s += n->child(i)->name();
    return s;
}

}  // namespace

TEST_F(HierarchyTest, SetSiblingIndexClampsIntoRange) {
    Node* p = Node::create("p");
    Node* a = Node::create("a", p);
    Node::create("b", p);
    Node* c = Node::create("c", p);
    // An index past the end means last, so "abc" becomes "bca"; the negative index below means
    // first and gives "cba".
    a->setSiblingIndex(100000);
    EXPECT_EQ(childNames(p), "bca");
    c->setSiblingIndex(-5);
    EXPECT_EQ(childNames(p), "cba");
    a->setAsFirstSibling();
    EXPECT_EQ(childNames(p), "acb");
    EXPECT_EQ(c->siblingIndex(), 1);
}

TEST_F(HierarchyTest, RootsCanBeReorderedToo) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    a->setAsLastSibling();
    ASSERT_EQ(World::get().roots().size(), 2u);
    EXPECT_EQ(World::get().roots()[0].get(), b);
    EXPECT_EQ(a->siblingIndex(), 1);
}

TEST_F(HierarchyTest, SetParentMovesAndRefusesCycles) {
    Node* p = Node::create("p");
    Node* q = Node::create("q");
    Node* a = Node::create("a", p);
    Node* b = Node::create("b", a);
    a->setParent(q);
    EXPECT_EQ(a->parent(), q);
    EXPECT_EQ(p->childCount(), 0);
    // The path starts below the node that is asked, so q's own name is not part of it.
    EXPECT_EQ(q->find("a/b"), b);
    a->setParent(b);  // would make a cycle: refused
    EXPECT_EQ(a->parent(), q);
    // Same parent: only the order changes.
    Node::create("c", q);
    // Here -1 means the end of the list, so "ac" becomes "ca"; setSiblingIndex takes a negative
    // index as the front.
    a->setParent(q, -1);
    EXPECT_EQ(childNames(q), "ca");
}

TEST_F(HierarchyTest, FindByNameAndPath) {
    Node* r = Node::create("r");
    Node* a = Node::create("a", r);
    Node* b = Node::create("b", a);
    Node* c = Node::create("c", b);
    EXPECT_EQ(r->findChild("a"), a);
    // findChild looks at direct children only, while findDeep below searches further down.
    EXPECT_EQ(r->findChild("b"), nullptr);
    EXPECT_EQ(r->find("a/b/c"), c);
    EXPECT_EQ(r->find("a/x/c"), nullptr);
    EXPECT_EQ(r->find("a/b/c/d"), nullptr);
    EXPECT_EQ(r->findDeep("c"), c);
    EXPECT_EQ(c->path(), "r/a/b/c");
    EXPECT_EQ(c->root(), r);
    EXPECT_TRUE(a->isAncestorOf(c));
    EXPECT_FALSE(c->isAncestorOf(a));
    // Dying nodes are not found any more.
    Node::destroy(b);
    // Only b was destroyed, and its removal is still pending, but the lookups already skip it and
    // everything below it.
    EXPECT_EQ(r->find("a/b/c"), nullptr);
    EXPECT_EQ(r->findDeep("c"), nullptr);
}

TEST_F(HierarchyTest, MarkPersistentOnAChildMakesItARoot) {
    Node* r = Node::create("r");
    Node* keep = Node::create("keep", r);
    keep->markPersistent();
    EXPECT_EQ(keep->parent(), nullptr);
    EXPECT_TRUE(keep->persistent());
    EXPECT_EQ(World::get().findRoot("keep"), keep);
}

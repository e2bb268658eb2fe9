/*
 * Pins down the kazmath conventions that the drawing code rests on: operand order, handedness,
 * clip space mapping and the behaviour of the GL-style matrix stacks. Most checks push a point
 * through a matrix and compare the outcome with a result worked out by hand, so they do not depend
 * on the memory layout of the matrix. The plain matrix tests need no set-up, while the stack tests
 * share global stacks and therefore use a fixture that frees them. No GL context is involved.
 */
#include <gtest/gtest.h>
#include "kazmath/GL/matrix.h"
#include "kazmath/kazmath.h"

namespace {

// Treats the vector as a point, so translations count and a perspective matrix's divide is
// applied.
kmVec3 transformed(const kmMat4& m, float x, float y, float z)
{
    kmVec3 in;
    kmVec3 out;
    kmVec3Fill(&in, x, y, z);
    kmVec3TransformCoord(&out, &in, &m);
    return out;
}

// The tolerance absorbs rounding from sines, cosines and single precision products.
void expectNear(const kmVec3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

// The stacks are process-wide, so they are freed before and after each test. The next kmGL call
// builds them anew with the identity at the bottom.
class MatrixStack : public ::testing::Test
{
protected:
    void SetUp() override { kmGLFreeAll(); }
    void TearDown() override { kmGLFreeAll(); }
};

} // namespace

TEST(KazmathMat4, MultiplyAppliesTheRightOperandFirst)
{
    kmMat4 translate, scale, both;
    kmMat4Translation(&translate, 10, 0, 0);
    kmMat4Scaling(&scale, 2, 2, 1);
    // The point (1, 1, 0) is first scaled to (2, 2, 0) and then moved to (12, 2, 0). The other
    // order would give x = 22.
    kmMat4Multiply(&both, &translate, &scale);
    expectNear(transformed(both, 1, 1, 0), 12, 2, 0);
}

TEST(KazmathMat4, MultiplyMayWriteIntoAnOperand)
{
    kmMat4 m, scale;
    kmMat4Translation(&m, 1, 2, 3);
    kmMat4Scaling(&scale, 3, 3, 3);
    // The output is also the left operand, so the multiplication must not overwrite values it
    // still has to read. Scaling gives (3, 3, 3), and the old translation adds (1, 2, 3).
    kmMat4Multiply(&m, &m, &scale);
    expectNear(transformed(m, 1, 1, 1), 4, 5, 6);
}

TEST(KazmathMat4, InverseUndoesATransform)
{
    kmMat4 m, rotation, inverse, product;
    kmMat4Translation(&m, 5, -7, 2);
    kmMat4RotationZ(&rotation, 0.7f);
    kmMat4Multiply(&m, &m, &rotation);
    ASSERT_NE(kmMat4Inverse(&inverse, &m), nullptr);
    kmMat4Multiply(&product, &m, &inverse);
    kmMat4 identity;
    kmMat4Identity(&identity);
    EXPECT_TRUE(kmMat4AreEqual(&product, &identity));
}

TEST(KazmathMat4, SingularMatrixHasNoInverse)
{
    kmMat4 m, out;
    // A zero y scale flattens space and makes the determinant zero. The null result is the sign of
    // failure, so callers should test it before using the output.
    kmMat4Scaling(&m, 1, 0, 1);
    EXPECT_EQ(kmMat4Inverse(&out, &m), nullptr);
}

TEST(KazmathMat4, OrthographicProjectionMapsTheBoxOntoClipSpace)
{
    kmMat4 ortho;
    // The arguments run left, right, bottom, top, near, far. A z of 0 lies midway between -1024
    // and 1024 and so maps to 0.
    kmMat4OrthographicProjection(&ortho, 0, 480, 0, 320, -1024, 1024);
    expectNear(transformed(ortho, 0, 0, 0), -1, -1, 0);
    expectNear(transformed(ortho, 480, 320, 0), 1, 1, 0);
    expectNear(transformed(ortho, 240, 160, 0), 0, 0, 0);
}

TEST(KazmathMat4, LookAtPutsTheEyeAtTheOriginLookingDownMinusZ)
{
    kmVec3 eye, center, up;
    kmVec3Fill(&eye, 240, 160, 100);
    kmVec3Fill(&center, 240, 160, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4 view;
    kmMat4LookAt(&view, &eye, &center, &up);
    // The eye stands at z = 100, so a point on the z = 0 plane is 100 units in front of it, which
    // is -100 in view space. The second point is at the eye's depth and 10 units to its right.
    expectNear(transformed(view, 240, 160, 0), 0, 0, -100);
    expectNear(transformed(view, 250, 160, 100), 10, 0, 0);
}

TEST(KazmathMat4, PerspectiveProjectionKeepsTheCentreAndRefusesZeroDepth)
{
    kmMat4 perspective;
    // The field of view is given in degrees, followed by aspect ratio, near and far plane.
    ASSERT_NE(kmMat4PerspectiveProjection(&perspective, 60, 1.5f, 0.5f, 1500), nullptr);
    kmVec3 centre = transformed(perspective, 0, 0, -10);
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    // Equal near and far planes leave a depth range of zero, which the projection would divide by.
    EXPECT_EQ(kmMat4PerspectiveProjection(&perspective, 60, 1.5f, 1, 1), nullptr);
}

TEST(KazmathMat4, RotationAboutZTurnsCounterclockwise)
{
    kmMat4 rotation;
    kmVec3 axis;
    kmVec3Fill(&axis, 0, 0, 1);
    // This function takes radians, unlike kmGLRotatef below, which is given 90 for the same
    // quarter turn.
    kmMat4RotationAxisAngle(&rotation, &axis, kmPI / 2);
    expectNear(transformed(rotation, 1, 0, 0), 0, 1, 0);
}

TEST_F(MatrixStack, EachModeStartsWithTheIdentity)
{
    kmMat4 m, identity;
    kmMat4Identity(&identity);
    // Nothing has touched the stacks since SetUp freed them, so this read also shows that a getter
    // may be the first call.
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(kmMat4AreEqual(&m, &identity));
    kmGLGetMatrix(KM_GL_PROJECTION, &m);
    EXPECT_TRUE(kmMat4AreEqual(&m, &identity));
}

TEST_F(MatrixStack, PopRestoresWhatPushSaved)
{
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(1, 2, 3);
    kmGLPushMatrix();
    kmGLScalef(2, 2, 2);
    kmGLRotatef(90, 0, 0, 1);

    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // The last call acts first: the rotation turns (1, 0, 0) into (0, 1, 0), the scale makes it
    // (0, 2, 0) and the translation gives (1, 4, 3).
    expectNear(transformed(m, 1, 0, 0), 1, 4, 3);

    kmGLPopMatrix();
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // With scale and rotation gone just the translation is left: (1, 0, 0) + (1, 2, 3) = (2, 2,
    // 3).
    expectNear(transformed(m, 1, 0, 0), 2, 2, 3);
}

TEST_F(MatrixStack, ModesKeepSeparateStacks)
{
    // Translations go to the stack of the mode chosen last, so each one here must show up in its
    // own matrix and not in the other.
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLTranslatef(5, 0, 0);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(0, 7, 0);

    kmMat4 projection, modelview;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    expectNear(transformed(projection, 0, 0, 0), 5, 0, 0);
    expectNear(transformed(modelview, 0, 0, 0), 0, 7, 0);
}

TEST_F(MatrixStack, LoadAndMultiplyActOnTheCurrentTop)
{
    kmMat4 scale, m;
    kmMat4Scaling(&scale, 3, 3, 3);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadMatrix(&scale);
    // Loading replaces the top and multiplying builds on it, so the two scales of 3 combine to 9.
    kmGLMultMatrix(&scale);
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectNear(transformed(m, 1, 1, 1), 9, 9, 9);
    kmGLLoadIdentity();
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectNear(transformed(m, 1, 1, 1), 1, 1, 1);
}

TEST_F(MatrixStack, UnbalancedPopKeepsTheBottomMatrix)
{
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(4, 0, 0);
    // Nothing was pushed, so both pops meet the bottom entry, which has to stay usable with its
    // translation of 4.
    kmGLPopMatrix();
    kmGLPopMatrix();
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectNear(transformed(m, 0, 0, 0), 4, 0, 0);
}

TEST_F(MatrixStack, DeepNestingGrowsTheStack)
{
    kmGLMatrixMode(KM_GL_MODELVIEW);
    for (int i = 0; i < 200; i++)
    {
        // Each push copies the current top, so the translations add up to 200 while the stack
        // grows. Growing has to preserve the entries below, or the pops would not lead back to 0.
        kmGLPushMatrix();
        kmGLTranslatef(1, 0, 0);
    }
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectNear(transformed(m, 0, 0, 0), 200, 0, 0);
    for (int i = 0; i < 200; i++)
    {
        kmGLPopMatrix();
    }
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectNear(transformed(m, 0, 0, 0), 0, 0, 0);
}

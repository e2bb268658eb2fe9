// Saved accounts, the last login, the guest account and the device login id in the user
// defaults, across restarts of the program.
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/support/SDKTestSupport.h"
#include "common/LogCapture.h"

#include "host/device/UIDevice.h"
#include "host/foundation/NSUserDefaults.h"

#include <regex>

namespace {

using Dictionary = VXUserDefaultsTool::Dictionary;

// Calls the static functions of VXUserDefaultsTool and then reads the raw dictionaries they leave
// in the standard user defaults. The usual path is to save through saveAsAfterALogin, call restart
// to drop what is held in memory, and compare what stored returns. The state shared by the tests'
// steps is the user defaults instance and the VXLoginInfo singleton, which is why restart has to
// discard both.
class SavedAccounts : public sdktest::SDKTest
{
protected:
    // Fetched anew for each use, because restart resets the standard instance and a pointer kept
    // across it could be out of date.
    host::NSUserDefaults* defaults() { return host::NSUserDefaults::standardUserDefaults(); }
    Dictionary stored(const char* key)
    {
        // The marker entry tells a missing record from an empty one. After the last account is
        // deleted the record is expected to be an empty dictionary, which a plain empty default
        // could not distinguish from no record.
        return defaults()->dictionaryForKey(key).value_or(Dictionary{{"absent", ""}});
    }

    // What a new process sees: the user defaults read again from their file, an empty login record.
    void restart()
    {
        // Both have to go: with the login record left in memory, an identifier could come from
        // there and not from the file.
        host::NSUserDefaults::resetStandardUserDefaults();
        VXLoginInfo::purge();
    }

    void saveAsAfterALogin(const std::string& account, const std::string& password)
    {
        // The account list and the last login are two records, each with its own copy of the
        // enciphered password, so a login has to update both.
        VXUserDefaultsTool::saveDataWithAccount(account, password);
        VXUserDefaultsTool::updateLastLoginWithAccount(account, password);
    }
};

TEST_F(SavedAccounts, PasswordsAreKeptEncipheredAndSurviveARestart)
{
    saveAsAfterALogin("tester", "pass123");
    restart();
    // Seven characters are padded to one block of eight bytes, which base64 writes as 12
    // characters.
    EXPECT_EQ((Dictionary{{"tester", "5Kzo6t6YhpA="}}), stored("vxAccountInfo"));
    EXPECT_EQ(
        (Dictionary{{"loginType", "account"}, {"account", "tester"}, {"password", "5Kzo6t6YhpA="}}),
        stored("vxLastLoginInfo"));
    // getSavedAccounts hands out the passwords as they are stored, so a caller has to decipher the
    // entry before using it.
    EXPECT_EQ("pass123", VXUserDefaultsTool::decipherSavedPassword(
                             VXUserDefaultsTool::getSavedAccounts()["tester"]));
}

TEST_F(SavedAccounts, SavingAnAccountAgainKeepsOneEntryWithTheNewerPassword)
{
    saveAsAfterALogin("tester", "pass123");
    saveAsAfterALogin("other", "");
    saveAsAfterALogin("tester", "secret12");
    // An empty password is stored as an empty text and not enciphered. "secret12" fills its
    // eight-byte block exactly, so padding adds a second one: 16 bytes, or 24 characters in
    // base64.
    EXPECT_EQ((Dictionary{{"tester", "vfcU0a7XW33MOkfOBndo1U=="}, {"other", ""}}),
              stored("vxAccountInfo"));
    EXPECT_EQ("vfcU0a7XW33MOkfOBndo1U==", stored("vxLastLoginInfo")["password"]);
}

TEST_F(SavedAccounts, TheLastLoginKeepsItsOtherEntries)
{
    // Starts from a guest login with a foreign entry: the update has to overwrite the login type
    // and add account and password without replacing the whole dictionary.
    defaults()->setDictionary("vxLastLoginInfo", {{"loginType", "guest"}, {"extra", "kept"}});
    VXUserDefaultsTool::updateLastLoginWithAccount("tester", "pass123");
    EXPECT_EQ((Dictionary{{"loginType", "account"},
                          {"account", "tester"},
                          {"password", "5Kzo6t6YhpA="},
                          {"extra", "kept"}}),
              stored("vxLastLoginInfo"));
}

TEST_F(SavedAccounts, DeletingTheLastLoginsAccountEmptiesItsFields)
{
    // "tester" is saved second and is therefore the last login while both accounts are in the
    // list, so the two deletions below take the two different paths.
    saveAsAfterALogin("other", "secret12");
    saveAsAfterALogin("tester", "pass123");

    VXUserDefaultsTool::deleteSelectedAccount("other");
    EXPECT_EQ((Dictionary{{"tester", "5Kzo6t6YhpA="}}), stored("vxAccountInfo"));
    EXPECT_EQ("tester", stored("vxLastLoginInfo")["account"])
        << "another account leaves the last login untouched";

    VXUserDefaultsTool::deleteSelectedAccount("tester");
    EXPECT_EQ(Dictionary{}, stored("vxAccountInfo"));
    // The account and password entries are removed, not blanked, and the login type stays.
    EXPECT_EQ((Dictionary{{"loginType", "account"}}), stored("vxLastLoginInfo"));
}

TEST_F(SavedAccounts, AFailedEncipheringKeepsThePreviousEntry)
{
    saveAsAfterALogin("tester", "pass123");
    VXSDKSettings::shared()->setValue(VXSDKSettings::kSavedPasswordKey, "");
    // The capture starts after the successful save, so it holds the output of the failing calls
    // alone.
    gctest::LogCapture log;

    // A failed save returns false and writes nothing: the old entry of "tester" stays, and
    // "second" does not appear even with an empty password.
    EXPECT_FALSE(VXUserDefaultsTool::saveDataWithAccount("tester", "newpass1"));
    EXPECT_FALSE(VXUserDefaultsTool::updateLastLoginWithAccount("tester", "newpass1"));
    EXPECT_FALSE(VXUserDefaultsTool::saveDataWithAccount("second", "newpass1"));

    EXPECT_EQ((Dictionary{{"tester", "5Kzo6t6YhpA="}}), stored("vxAccountInfo"));
    EXPECT_EQ("5Kzo6t6YhpA=", stored("vxLastLoginInfo")["password"]);
    EXPECT_TRUE(log.contains("could not be enciphered"));
    EXPECT_FALSE(log.contains("newpass1"));
}

TEST_F(SavedAccounts, TheGuestAccountIsKeptUntilItIsBound)
{
    // There is no separate flag for a first guest login; the answer follows from whether a guest
    // account is stored, so deleting the record makes it true again.
    EXPECT_TRUE(VXUserDefaultsTool::isGuestFirstLogin());
    EXPECT_EQ("", VXUserDefaultsTool::getGuestAccount());
    VXUserDefaultsTool::updateGuestAccount("guest100");
    // The record holds one guest account, and a later one replaces it.
    VXUserDefaultsTool::updateGuestAccount("guest200");
    restart();
    EXPECT_FALSE(VXUserDefaultsTool::isGuestFirstLogin());
    EXPECT_EQ((Dictionary{{"guestAccount", "guest200"}}), stored("vxGuestInfo"));
    VXUserDefaultsTool::deleteGuestInfo();
    EXPECT_TRUE(VXUserDefaultsTool::isGuestFirstLogin());
}

TEST_F(SavedAccounts, ClearingEverythingKeepsTheDeviceLoginId)
{
    saveAsAfterALogin("tester", "pass123");
    VXUserDefaultsTool::updateGuestAccount("guest100");
    defaults()->setDictionary("vxPhoneInfo", {{"phone", "138"}});
    // Asking for the id is what creates and stores it, so this has to happen before the clearing.
    const std::string imei = VXUserDefaultsTool::getLoginImei();
    VXUserDefaultsTool::clearAllUserDefaults();
    restart();
    for (const char* key : {"vxAccountInfo", "vxLastLoginInfo", "vxGuestInfo", "vxPhoneInfo"})
    {
        // Clearing removes the records themselves, unlike deleteSelectedAccount, which leaves an
        // empty dictionary behind.
        EXPECT_FALSE(defaults()->hasKey(key)) << key;
    }
    EXPECT_EQ(imei, VXUserDefaultsTool::getLoginImei());
}

TEST_F(SavedAccounts, TheDeviceLoginIdIsMadeOnceAndKept)
{
    EXPECT_EQ("VENDOR-0001", VXUserDefaultsTool::getLoginImei());
    EXPECT_EQ((Dictionary{{"vxLoginImei", "VENDOR-0001"}}), stored("vxLoginImei"));
    // The device now reports another identifier. The stored id has to win, or the same device
    // would look like a new one after a restart.
    host::UIDevice::currentDevice()->setIdentifierForVendor(std::string("VENDOR-NEW"));
    restart();
    EXPECT_EQ("VENDOR-0001", VXUserDefaultsTool::getLoginImei());
    EXPECT_EQ("VENDOR-0001", VXLoginInfo::getInstance()->imei());
}

TEST_F(SavedAccounts, WithoutAVendorIdentifierTheIdIsANewUUID)
{
    host::UIDevice::currentDevice()->setIdentifierForVendor(std::nullopt);
    const std::string imei = VXUserDefaultsTool::getLoginImei();
    // Upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits. regex_match has to match the
    // whole text, so extra characters at either end fail.
    EXPECT_TRUE(std::regex_match(
        imei, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
        << imei;
    restart();
    EXPECT_EQ(imei, VXUserDefaultsTool::getLoginImei());
}

TEST_F(SavedAccounts, ABlankIdentifierGivesAnAutomaticIdKeptOnTheNextLaunch)
{
    // A blank identifier is a different case from an absent one: it leads to an "autoimei" id and
    // not to a UUID.
    host::UIDevice::currentDevice()->setIdentifierForVendor(std::string(" "));
    const std::string imei = VXUserDefaultsTool::getLoginImei();
    // The prefix is followed by 17 digits and a number from 0 to 99 without a leading zero, so the
    // digits come to 18 or 19.
    EXPECT_TRUE(std::regex_match(imei, std::regex("autoimei[0-9]{17}([0-9]|[1-9][0-9])"))) << imei;
    restart();
    EXPECT_EQ(imei, VXUserDefaultsTool::getLoginImei());
}

TEST_F(SavedAccounts, ADamagedLoginIdRecordIsReplaced)
{
    // The record exists but lacks its own key. It is written afresh, which also drops the foreign
    // entry, whereas the last login keeps such entries.
    defaults()->setDictionary("vxLoginImei", {{"other", "x"}});
    EXPECT_EQ("VENDOR-0001", VXUserDefaultsTool::getLoginImei());
    EXPECT_EQ((Dictionary{{"vxLoginImei", "VENDOR-0001"}}), stored("vxLoginImei"));
}

} // namespace

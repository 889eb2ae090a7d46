package com.orvo.social;

/** The Facebook connector's answers to the native side (user and friend data). */
public final class FacebookConnector {
    private FacebookConnector() {}

    public static native void nativeLoadDataUserDone(String name, String id, String avatar);

    public static native void nativeLoadDataFriendDone(String[] ids, String[] names, String[] avatars);
}

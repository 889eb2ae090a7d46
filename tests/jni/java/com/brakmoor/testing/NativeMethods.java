package com.brakmoor.testing;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.List;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/** Lists the native methods the classes of a jar declare, for registration by the test process. */
public final class NativeMethods {
    private NativeMethods() {}

    /** One "class/path name descriptor" per native method. */
    public static String[] declared(String jarPath) throws Exception {
        List<String> out = new ArrayList<>();
        try (JarFile jar = new JarFile(jarPath)) {
            Enumeration<JarEntry> entries = jar.entries();
            while (entries.hasMoreElements()) {
                String entry = entries.nextElement().getName();
                if (!entry.endsWith(".class") || entry.equals("module-info.class")) continue;
                String name = entry.substring(0, entry.length() - 6).replace('/', '.');
                Class<?> c = Class.forName(name, false, NativeMethods.class.getClassLoader());
                for (Method m : c.getDeclaredMethods()) {
                    if (Modifier.isNative(m.getModifiers()))
                        out.add(c.getName().replace('.', '/') + " " + m.getName() + " " + descriptor(m));
                }
            }
        }
        return out.toArray(new String[0]);
    }

    private static String descriptor(Method m) {
        StringBuilder b = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) b.append(descriptor(p));
        return b.append(')').append(descriptor(m.getReturnType())).toString();
    }

    private static String descriptor(Class<?> c) {
        if (c.isArray()) return c.getName().replace('.', '/');
        if (c == void.class) return "V";
        if (c == boolean.class) return "Z";
        if (c == byte.class) return "B";
        if (c == char.class) return "C";
        if (c == short.class) return "S";
        if (c == int.class) return "I";
        if (c == long.class) return "J";
        if (c == float.class) return "F";
        if (c == double.class) return "D";
        return "L" + c.getName().replace('.', '/') + ";";
    }
}

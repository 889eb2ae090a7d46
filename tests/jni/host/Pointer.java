import java.awt.Robot;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;

/**
 * A person's hand on the X display, for the window check: each argument is one step, done in
 * order through the X server's test input, as a real mouse and keyboard would.
 *   press:X,Y  drag:X,Y  release:X,Y  (button 1, screen pixels)  key:ESCAPE | key:BACK_SPACE
 * Run from its source: java Pointer.java step...
 */
public final class Pointer {
    public static void main(String[] args) throws Exception {
        Robot robot = new Robot();
        robot.setAutoWaitForIdle(true);
        for (String step : args) {
            String[] kv = step.split(":", 2);
            if (kv.length != 2) throw new IllegalArgumentException("not a step: " + step);
            if (kv[0].equals("key")) {
                int code = (int) KeyEvent.class.getField("VK_" + kv[1]).get(null);
                robot.keyPress(code);
                robot.keyRelease(code);
                continue;
            }
            String[] xy = kv[1].split(",");
            robot.mouseMove(Integer.parseInt(xy[0]), Integer.parseInt(xy[1]));
            switch (kv[0]) {
                case "press": robot.mousePress(InputEvent.BUTTON1_DOWN_MASK); break;
                case "release": robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK); break;
                case "drag": break;
                default: throw new IllegalArgumentException("not a step: " + step);
            }
        }
        System.out.println("pointer: done");
    }
}
